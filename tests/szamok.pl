#!/usr/bin/perl
# Checks that the figures the docs quote from a data file are that file's
# figures, so that a rerun of a measurement cannot leave the prose behind.
#
# Usage: szamok.pl ROOT DOC.md...  (paths of data files relative to ROOT)
#
# The prose marks what it quotes. A block that begins with
#   <!-- szamok: docs/kiserlet.txt docs/kiserlet.csv -->
# and ends with
#   <!-- /szamok -->
# quotes those files: every figure in it (a number of 100 or more, or one
# with a decimal comma, "36 878", "3,14") must be a number of one of them,
# as written there or rounded to the decimals the prose gives ("2129" for
# 2128.6). Left alone: inline code and shell blocks (commands, not
# figures), and a figure right after "kb.", "≈" or "=", which the prose
# derived itself. Each document named must hold at least one block.
# Prints one line per figure not found, and exits 1 if there was any.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));

my ($gyoker, @dokumentumok) = @ARGV;
die "usage: szamok.pl ROOT DOC.md...\n" unless defined $gyoker && @dokumentumok;

# A thousands separator inside a figure: space, no-break or narrow no-break.
my $tagolo = qr/[ \x{00A0}\x{202F}]/;
my $szam = qr/(?<![\d,.])(?:\d{1,3}(?:$tagolo\d{3})+|\d+)(?:[,.]\d+)?(?![\d])/;

# Every way a number of the file may be quoted: as written, and rounded to
# 0-3 decimals.
my %fajlszamok;
sub fajl_szamai {
  my ($nev) = @_;
  return $fajlszamok{$nev} if $fajlszamok{$nev};
  open(my $f, '<', "$gyoker/$nev") or die "$nev: $!\n";
  my %van;
  while (my $sor = <$f>) {
    # A comma may be a decimal comma ("3,14×") or a CSV's separator
    # ("21,36878"): both readings count.
    my @x = ($sor =~ /($szam)/g, $sor =~ /(\d+(?:\.\d+)?)/g);
    for my $x (@x) {
      $x =~ s/$tagolo//g;
      $x =~ tr/,/./;
      $van{$x} = 1;
      $van{sprintf("%.${_}f", $x)} = 1 for 0 .. 3;
    }
  }
  return $fajlszamok{$nev} = \%van;
}

my $hibak = 0;
for my $dok (@dokumentumok) {
  open(my $f, '<', $dok) or die "$dok: $!\n";
  my (@forras, $kodblokk, $blokkok);
  while (my $sor = <$f>) {
    if ($sor =~ /<!--\s*szamok:\s*(.*?)\s*-->/) {
      @forras = split ' ', $1;
      fajl_szamai($_) for @forras;
      $blokkok++;
      next;
    }
    if ($sor =~ m{<!--\s*/szamok\s*-->}) { @forras = (); next; }
    if ($sor =~ /^\s*```+\s*(\S*)/) {
      $kodblokk = $kodblokk ? undef : ($1 =~ /^(sh|bash|bat|console)$/ ? 'parancs' : 'szoveg');
      next;
    }
    next unless @forras;
    next if ($kodblokk // '') eq 'parancs';
    my $szoveg = $sor;
    $szoveg =~ s/`[^`]*`/ /g unless $kodblokk;
    while ($szoveg =~ /($szam)/g) {
      my ($irt, $elotte) = ($1, substr($szoveg, 0, $-[1]));
      next if $elotte =~ /(?:kb\.|≈|=)\s*$/;
      (my $x = $irt) =~ s/$tagolo//g;
      $x =~ tr/,/./;
      next unless $x >= 100 || $x =~ /\./;
      next if grep { $fajlszamok{$_}{$x} } @forras;
      print "$dok:$.: $irt is in none of @forras\n";
      $hibak++;
    }
  }
  if (@forras) { print "$dok: a block quoting @forras is never closed with <!-- /szamok -->\n"; $hibak++; }
  unless ($blokkok) { print "$dok: no <!-- szamok: FILE --> block marks what it quotes\n"; $hibak++; }
}
print $hibak ? "$hibak figure(s) not found in their files\n" : "every quoted figure is in its file\n";
exit($hibak ? 1 : 0);
