"""The host without windows: its options, its output, and its answers to bad input."""

import json
import os
import shutil
import subprocess

from support import tshark
from support.configuration import GENERATOR, HEARTBEAT_TYPE, block, configuration, heartbeat, record, udp_broadcast
from support.host import BIN, HOST, PATIENCE, ROOT, HostTest


def frame_lines(output):
    """The printed frames other than ARP, each as its columns."""
    return [line.split() for line in output.splitlines()[1:] if "ARP" not in line]


class CommandLine(HostTest):
    # Options

    def test_help_names_every_option(self):
        output = self.assertSucceeded(self.run_host("--help")).stdout
        for option in ("CONFIG --headless --duration --quiet --channel --list-adapters --capture --save --edition "
                       "--language --help --version").split():
            self.assertIn(option, output)
        self.assertRegex(self.assertSucceeded(self.run_host("--version")).stdout, r"\Alumbra-host \d+\.\d+\.\d+\n\Z")

    def test_a_bad_command_line_ends_with_code_2(self):
        cases = {
            "--frobnicate": "--frobnicate",
            "--duration": "--duration",
            "--duration -1": "-1",
            "--duration 1.5": "1.5",
            "--duration 99999999999": "99999999999",
            "--edition gold": "gold",
            "--language x": "--language",
            "--channel eth1": "eth1",
            "--channel wlan1=lo": "wlan1",
            "--channel eth1=a --channel eth1=b": "twice",
            "one.json two.json": "two.json",
        }
        for arguments, mention in cases.items():
            with self.subTest(arguments):
                self.assertFailed(self.run_host(*arguments.split(), "--save", "saved.json"), mention, code=2)
        self.assertEqual(os.listdir(self.folder), [])

    def test_both_editions_list_the_plug_in_and_its_tools(self):
        for edition in ("analysis", "simulation"):
            result = self.run_host(self.write({}), "--duration", 0, "--edition", edition, "--language", 7)
            self.assertRegex(self.assertSucceeded(result).stdout, r"\ALumbra [\d.]+: Ethernet Packet Builder, "
                             r"Ethernet Interactive Generator, WLAN Packet Builder\n\Z")

    # Measuring. In a run of 100 ms the host makes up every firing, however long the machine stalls.

    def test_prints_and_captures_every_frame_up_to_the_very_end(self):
        path = self.write(configuration(heartbeat(25, channel=2)))
        result = self.assertSucceeded(self.run_host(path, "--duration", 100, "--capture", "out.pcapng"))

        lines = frame_lines(result.stdout)
        self.assertEqual([[line[1], line[2], line[3].lower(), line[4].lower(), line[-1]] for line in lines],
                         [["eth2", "Tx", "02:00:00:00:00:01", "ff:ff:ff:ff:ff:ff", "60"]] * 4)
        for cycle, line in enumerate(lines, 1):
            self.assertGreaterEqual(float(line[0]), cycle * 25 / 1000)
        self.assertNotIn("\r", result.stdout)
        captured = tshark.fields(self.folder / "out.pcapng", "frame.interface_name", "frame.packet_flags_direction",
                                 "frame.len", where=f"eth.type == {HEARTBEAT_TYPE}")
        self.assertEqual(captured, [("eth2", "0x00000002", "60")] * 4)

    def test_quiet_prints_nothing(self):
        result = self.run_host(self.write(configuration(heartbeat(10))), "--duration", 50, "--quiet")
        self.assertEqual(self.assertSucceeded(result).stdout, "")

    def test_ctrl_c_stops_cleanly(self):
        host = self.start_host(self.write(configuration(heartbeat(20))), "--save", "saved.json")
        host.read_line()
        self.assertSucceeded(host.interrupt())
        self.assertEqual(self.read("saved.json")["blocks"][0]["class"], GENERATOR)

    def test_ends_when_nobody_reads_the_frames(self):
        host = self.start_host(self.write(configuration(heartbeat(1))))
        host.read_line()
        host.stdout.close()
        self.assertEqual(host.wait(PATIENCE), 0)

    def test_output_that_cannot_be_written_is_a_failure(self):
        with open("/dev/full", "wb") as full:
            self.assertFailed(self.run_host(self.write({}), "--duration", 0, stdout=full), "standard output: cannot write")

    def test_a_second_round_of_loading_and_saving_gives_the_same_file(self):
        source = self.write(configuration({**heartbeat(20), "values": {"Name": "Prüfstand"}}, ethernet=3), "prüf 1.json")
        self.assertSucceeded(self.run_host(source.name, "--duration", 0, "--save", "größe.json"))
        self.assertSucceeded(self.run_host("./größe.json", "--duration", 0, "--save", self.folder / "again.json"))

        self.assertEqual((self.folder / "größe.json").read_bytes(), (self.folder / "again.json").read_bytes())
        self.assertEqual(self.read("again.json")["channels"], {"ethernet": 3, "wlan": 1})
        self.assertEqual(self.read("again.json")["blocks"][0]["values"]["Name"], "Prüfstand")

    # Bad input

    def test_a_broken_configuration_changes_no_file(self):
        cases = [
            ('{"blocks": [', "line 1, column 13"),
            ("[" * 100_000, "too deep"),
            ({"blocks": [{**block(GENERATOR), "values": {"Name": 1}}]}, "blocks[0].values.Name"),
            (configuration(heartbeat(1), block("Lumbra.Nöthing")), 'blocks[1]: unknown class "Lumbra.Nöthing"'),
            (configuration(block(GENERATOR, record("Lumbra.PlugIn"))), "blocks[0].children[0]"),
            (configuration(block(GENERATOR, channel=3)), "no channel eth3"),
            (configuration(block(GENERATOR, bus="wlan")), "not a block for WLAN"),
        ]
        kept = [self.write("untouched", name) for name in ("saved.json", "out.pcapng")]
        for content, mention in cases:
            with self.subTest(mention):
                result = self.run_host(self.write(content).name, "--duration", 0, "--save", kept[0], "--capture", kept[1])
                self.assertFailed(result, "configuration.json: ", mention)
                self.assertEqual([path.read_text() for path in kept], ["untouched"] * 2)

    def test_files_and_adapters_that_are_not_there(self):
        empty = self.write({})
        cases = [
            (["missing.json"], "missing.json: cannot read"),
            (["."], ".: cannot read"),
            ([empty, "--save", "no/folder.json"], "no/folder.json: cannot write"),
            ([empty, "--capture", "no/folder.pcapng"], "no/folder.pcapng: cannot write"),
            ([empty, "--channel", "eth1=nothing0"], "adapter nothing0"),
            ([empty, "--channel", "eth3=lo"], "no channel eth3"),
        ]
        for arguments, mention in cases:
            with self.subTest(mention):
                self.assertFailed(self.run_host(*arguments, "--duration", 0), mention)

    def test_a_missing_or_wrong_module(self):
        program = shutil.copy(HOST, self.folder)
        module = self.folder / "Lumbra.tpz"
        cases = [(None, "not found"), (b"a text", "not a 64-bit Windows DLL"),
                 ((BIN / "Tiverly.dll").read_bytes(), "DllGetPlugInCLSID")]
        for content, mention in cases:
            with self.subTest(mention):
                if content:
                    module.write_bytes(content)
                self.assertFailed(self.run_host("--duration", 0, program=program), "Lumbra.tpz: ", mention)

    def test_no_library_is_taken_from_the_current_folder(self):
        elsewhere = self.folder / "bin"
        elsewhere.mkdir()
        program = shutil.copy(HOST, elsewhere)
        shutil.copy(BIN / "Lumbra.tpz", elsewhere)
        source = self.write(configuration(block(GENERATOR, udp_broadcast(100))))

        # Without its network stack the generator sends no datagram.
        for folder, datagrams in ((self.folder, 0), (elsewhere, 1)):
            shutil.copy(BIN / "Tiverly.dll", folder)
            result = self.run_host(source, "--duration", 100, program=program)
            self.assertEqual(len(frame_lines(self.assertSucceeded(result).stdout)), datagrams)

    # ./run

    def test_run_takes_linux_paths_in_any_folder(self):
        (self.folder / "real" / "inner").mkdir(parents=True)
        link = self.folder / "link"
        link.symlink_to("real/inner")
        result = subprocess.run([ROOT / "run", "/dev/stdin", "--duration", "100", "--save", "../größe 1.json"],
                                input=json.dumps(configuration(heartbeat(50))), text=True, capture_output=True,
                                cwd=link, env={**os.environ, "PWD": str(link), "DISPLAY": "", "LC_ALL": "C"}, timeout=600)
        self.assertEqual(len(frame_lines(self.assertSucceeded(result).stdout)), 2)
        self.assertEqual(len(self.read("real/größe 1.json")["blocks"]), 1)
