#!/usr/bin/perl
# Checks that what goes to the students holds no answer: every file of each
# ZIP (and any plain file named) is read whole, and none may hold an answer
# of the answer key nor a "Válasz" of the lesson plan.
#
# Usage: valaszok.pl KEY.md PLAN.md FILE...   (a FILE ending in .zip is read
# member by member)
#
# The answers are what the key sets in bold and has a digit in: the row
# after a pass, "20 inverzió", "1 124 250". A lone number under 1000 would
# turn up anywhere and stands for nothing, so the key writes such an answer
# with its unit ("**45 összehasonlítás**"); this script refuses a key that
# does not. The plan opens each answer with "Válasz:" (or "Válasz a
# számokból:"), which the students' pages never do, so that label itself is
# looked for. Before comparing, every text loses its HTML tags and
# entities, its Markdown marks and its kinds of space (a figure's thousands
# may be split by a space, a no-break space or none); answers are found in
# any case.
# Prints one line per answer found, naming the file and the member; exits 1
# if there was any, and 2 if the key or the plan has fewer answers than a
# check needs.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));
use Encode qw(decode);
use IO::Uncompress::Unzip qw($UnzipError);

my ($kulcs, $terv, @fajlok) = @ARGV;
die "usage: valaszok.pl KEY.md PLAN.md FILE...\n" unless defined $terv && @fajlok;

sub beolvas {
  my ($nev) = @_;
  open(my $f, '<:raw', $nev) or die "$nev: $!\n";
  local $/;
  my $b = <$f>;
  return $b;
}

# A text as the search sees it: one plain space for any run of spaces,
# without tags, entities or Markdown emphasis and code marks.
sub egyszerusit {
  my ($s) = @_;
  $s =~ s/<[^<>]*>//g;
  $s =~ s/&nbsp;|&#160;|&#x0*a0;/ /gi;
  $s =~ s/&amp;/&/g;
  $s =~ s/[*`_]+//g;
  $s =~ s/[\s\x{00A0}\x{2007}\x{2009}\x{202F}]+/ /g;
  return $s;
}

# ------------------------------------------------------- the answers ----
my $kulcsszoveg = decode('UTF-8', beolvas($kulcs), Encode::FB_CROAK);
my (%valaszok, @hibak);
while ($kulcsszoveg =~ /\*\*(.+?)\*\*/gs) {
  my $v = lc egyszerusit($1);
  $v =~ s/^ | $//g;
  next unless $v =~ /\d/;
  if ($v =~ /^\d{1,3}$/) {
    push @hibak, "$kulcs: the answer \"$v\" is a lone number: write it with what it counts, as \"**24 inverzió**\"";
    next;
  }
  $valaszok{$v} = 1;
}
if (@hibak) {
  print "$_\n" for @hibak;
  exit 2;
}
if (keys %valaszok < 5) {
  print "$kulcs: only " . scalar(keys %valaszok) . " answers in bold with a digit; is it still the answer key?\n";
  exit 2;
}
my $tervszoveg = decode('UTF-8', beolvas($terv), Encode::FB_CROAK);
# "Válasz:", "Válasz a számokból:", "Válasz (az útmutató gépén):"; not
# the guide's "A válasz:".
my $valaszcimke = qr/\bVálasz\b[^:]{0,80}:/;
my $valaszsorok = () = egyszerusit($tervszoveg) =~ /$valaszcimke/g;
if ($valaszsorok < 5) {
  print "$terv: only $valaszsorok lines with \"Válasz\"; is it still the lesson plan?\n";
  exit 2;
}

# Each answer as a pattern: a space between two digits where three digits
# follow may be missing (1 124 250 or 1124250), other spaces are spaces, and
# a figure at either end does not run on into more digits.
my @mintak;
for my $v (sort keys %valaszok) {
  my $m = join '', map {
    $_ eq ' ' ? ' ' : quotemeta $_
  } split //, $v;
  $m =~ s/(?<=\d) (?=\d{3}(?!\d))/ ?/g;
  $m = "(?<!\\d)$m" if $v =~ /^\d/;
  $m = "$m(?!\\d)" if $v =~ /\d$/;
  push @mintak, [$v, qr/$m/i];
}
push @mintak, ['Válasz:', $valaszcimke];

# ---------------------------------------------------- the students' files ----
my $talalat = 0;
my $olvasott = 0;
sub vizsgal {
  my ($hol, $bajtok) = @_;
  $olvasott++;
  my $s = egyszerusit(decode('UTF-8', $bajtok, Encode::FB_DEFAULT));
  for my $m (@mintak) {
    if ($s =~ $m->[1]) {
      print "$hol: holds the answer \"$m->[0]\"\n";
      $talalat++;
    }
  }
}

for my $fajl (@fajlok) {
  if ($fajl !~ /\.zip$/i) {
    vizsgal($fajl, beolvas($fajl));
    next;
  }
  my $z = IO::Uncompress::Unzip->new($fajl) or die "$fajl: $UnzipError\n";
  my $tagok = 0;
  for (my $van = 1; $van > 0; $van = $z->nextStream) {
    my $nev = $z->getHeaderInfo->{Name};
    my ($b, $resz) = ('', '');
    my $olvas;
    $b .= $resz while ($olvas = $z->read($resz)) > 0;
    die "$fajl: $nev: $UnzipError\n" if $olvas < 0;
    next if $nev =~ m{/$};
    vizsgal("$fajl: $nev", $b);
    $tagok++;
  }
  die "$fajl: no file in it\n" unless $tagok;
}
print "$olvasott files read, " . scalar(@mintak) . " answers looked for: " .
  ($talalat ? "$talalat found\n" : "none found\n");
exit($talalat ? 1 : 0);
