package FontesCpp;
# What the source checks read of a C++ file: its string literals with their
# lines, its code with comments and literals blanked (the line count kept),
# its local includes, and the class each line of code belongs to.
use strict;
use warnings;
use Exporter 'import';
our @EXPORT_OK = qw(ler_fonte literais inclusoes classes_por_linha arquivos_fonte ler_pendencias instrucao_sql);

# Reads a file once; the answer is a hash with the raw text, the code with
# comments and literals blanked and the literals as [line, text].
sub ler_fonte {
    my ($arquivo) = @_;
    open(my $f, "<", $arquivo) or die "$arquivo: $!";
    local $/;
    my $texto = <$f>;
    close($f);
    my @literais;
    my $codigo = "";
    my $linha = 1;
    pos($texto) = 0;
    while (pos($texto) < length $texto) {
        if ($texto =~ /\G(\/\/[^\n]*)/gc) {
            $codigo .= " ";
        } elsif ($texto =~ /\G(\/\*.*?\*\/)/gcs) {
            my $n = ($1 =~ tr/\n//);
            $codigo .= ("\n" x $n) . " ";
            $linha += $n;
        } elsif ($texto =~ /\G(?:u8|u|U|L)?R"([^(\s]{0,16})\((.*?)\)\1"/gcs) {
            my $conteudo = $2;
            push @literais, [$linha, $conteudo];
            my $n = ($& =~ tr/\n//);
            $codigo .= ("\n" x $n) . '""';
            $linha += $n;
        } elsif ($texto =~ /\G"((?:\\.|[^"\\\n])*)"/gc) {
            my $conteudo = $1;
            $conteudo =~ s/\\n/\n/g;
            $conteudo =~ s/\\t/\t/g;
            $conteudo =~ s/\\r/\r/g;
            $conteudo =~ s/\\(.)/$1/g;
            push @literais, [$linha, $conteudo];
            $codigo .= '""';
        } elsif ($texto =~ /\G'(?:\\.|[^'\\\n])*'/gc) {
            $codigo .= "' '";
        } elsif ($texto =~ /\G(\n)/gc) {
            $codigo .= "\n";
            $linha++;
        } elsif ($texto =~ /\G([^\/"'\nuURL]+|.)/gcs) {
            $codigo .= $1;
        }
    }
    return { texto => $texto, codigo => $codigo, literais => \@literais };
}

sub literais { return @{ $_[0]{literais} }; }

# Local includes ("..." form) outside comments, as [line, path].
sub inclusoes {
    my ($fonte) = @_;
    my @r;
    my $n = 0;
    my @codigo = split /\n/, $fonte->{codigo}, -1;
    my @bruto = split /\n/, $fonte->{texto}, -1;
    for my $i (0 .. $#codigo) {
        next unless $codigo[$i] =~ /^\s*#\s*include\s*""/;
        push @r, [$i + 1, $1] if $bruto[$i] =~ /^\s*#\s*include\s*"([^"]+)"/;
    }
    return @r;
}

# For each line of code, the class whose member it is part of: the class of
# the member function being defined ("T::F(...) {"), the class whose body
# holds it, or "" outside both.
sub classes_por_linha {
    my ($fonte) = @_;
    my $c = $fonte->{codigo};
    # Preprocessor lines say nothing of scopes.
    $c =~ s{^[ \t]*#(?:[^\n]*\\\n)*[^\n]*}{ "\n" x ($& =~ tr/\n//) }gme;
    my @classe_da_linha;
    my @escopos;    # [kind, name]
    my $instrucao = "";
    my $linha = 1;
    my $atual = sub {
        for my $e (reverse @escopos) {
            return $e->[1] if $e->[0] eq "classe" || $e->[0] eq "funcao";
        }
        return "";
    };
    while ($c =~ /\G(?:([{};])|(\n)|([^{};\n]+))/gc) {
        if (defined $2) { $classe_da_linha[$linha] = $atual->(); $linha++; $instrucao .= " "; next; }
        if (defined $3) { $instrucao .= $3; next; }
        my $sinal = $1;
        (my $decl = $instrucao) =~ s/\s+/ /g;
        $decl =~ s/^ | $//g;
        $instrucao = "";
        next if $sinal eq ";";
        if ($sinal eq "}") { pop @escopos; next; }
        my $dentro = grep { $_->[0] eq "funcao" || $_->[0] eq "outro" } @escopos;
        if ($dentro) {
            push @escopos, ["outro", ""];
        } elsif ($decl =~ /^(?:inline )?namespace ?([\w:]*)$/ || $decl =~ /^extern$/) {
            push @escopos, ["namespace", $1 // ""];
        } elsif ($decl !~ /\benum\b/
                 && $decl =~ /(?:^|[\s>])(?:class|struct|union) (?:alignas ?\([^)]*\) )?(?:[A-Z][A-Z0-9_]* )?(\w+)(?: final)?(?: ?:(?!:).*)?$/) {
            push @escopos, ["classe", $1];
        } elsif ($decl =~ /(\w+)(?:<[^<>]*>)?::~?(?:\w+|operator\W+)\s*\(/) {
            push @escopos, ["funcao", $1];
        } elsif ($decl =~ /\w\s*\(.*\)/) {
            # A free function, or an inline member in a class body.
            my $classe = $atual->();
            push @escopos, ["funcao", $classe];
        } else {
            push @escopos, ["outro", ""];
        }
    }
    $classe_da_linha[$linha] = $atual->();
    return \@classe_da_linha;
}

# Every .h and .cpp under the folders given, sorted.
sub arquivos_fonte {
    my @pastas = @_;
    my @r;
    for my $p (@pastas) {
        open(my $f, "-|", "find", $p, "(", "-name", "*.h", "-o", "-name", "*.cpp", ")", "-type", "f") or die;
        while (<$f>) { chomp; push @r, $_; }
        close($f);
    }
    return sort @r;
}

# A list of known cases that a check still lets through while they are
# being moved: one per line, "#" starts a comment.
sub ler_pendencias {
    my ($arquivo) = @_;
    my %r;
    return \%r unless -f $arquivo;
    open(my $f, "<", $arquivo) or die "$arquivo: $!";
    while (<$f>) {
        s/#.*//;
        s/^\s+|\s+$//g;
        next if $_ eq "";
        $r{$_} = 1;
    }
    close($f);
    return \%r;
}

# Whether a string literal begins an SQL statement (data or structure).
sub instrucao_sql {
    my ($t) = @_;
    return $t =~ /^\s*(?:\(\s*)?(?:
          select\b
        | insert\s+into\b
        | update\s+or\s+insert\b
        | update\s+[\w\$."]+\s+(?:\w+\s+)?set\b
        | update\s+[\w\$."]+\s*$
        | update\s*$
        | delete\s+from\b
        | delete\s*$
        | merge\s+into\b
        | execute\s+(?:procedure|block|statement)\b
        | with\s+(?:recursive\s+)?\w+\s+as\s*\(
        | (?:create|recreate|alter|drop|create\s+or\s+alter)\s+(?:table|index|unique|descending|ascending|generator|sequence|procedure|trigger|view|exception|domain)\b
        | set\s+generator\b
        | comment\s+on\b
        | grant\s+\w+
        )/xi;
}

1;
