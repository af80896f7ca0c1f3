#pragma once

#include "nfe/danfe/documento_danfe.h"

#include <QDate>
#include <QList>
#include <QString>

class TSQLConnection;

// The buyer's remittance and responsibility statement for the empty
// packages of the agrochemicals an invoice sells: one page per invoice,
// the packages listed by material.
struct TLinhaTermoAgrotoxico {
    QString Embalagem;
    QString UnidadeSaida;
    // The quantity under the package's material, 0 under the others:
    // plastic, metal, glass, contaminated, not contaminated.
    double Quantidades[5] = {0, 0, 0, 0, 0};
};

struct TTermoAgrotoxico {
    QString NumNF;
    QDate DtEmissao;
    QString Logotipo;
    QString Termo;
    QString Nome, PessoaFJ, CgcCpf, InscEst, Cep, Bairro, Estado, Endereco, Fone, Email, Cidade;
    QString RazaoSocial;
    QList<TLinhaTermoAgrotoxico> Linhas;
};

class TTermoAgrotoxicoBO {
public:
    // The invoice's term; no lines when it sells no agrochemical product
    // (then no term is produced).
    static TTermoAgrotoxico FPreparaTermo(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                          const QString& Serie);
    static QList<TPaginaDanfe> FPaginas(const TTermoAgrotoxico& Termo);
    // The PDF of the term; false when it has no lines or the file cannot be
    // written.
    static bool FExportaPdf(const TTermoAgrotoxico& Termo, const QString& Arquivo);
    // Prints the term on the default printer; nothing when it has no lines.
    static void PImprimir(const TTermoAgrotoxico& Termo);
    // The recipient's document with its mask: CPF for "F", CNPJ for "J".
    static QString FMascaraDocumento(const QString& CgcCpf, const QString& PessoaFJ);
};
