"""What the system tests share. To run one of them:  cd tests/system && python3 -B -m unittest test_command_line"""
