/*
 * Composes the supplier search and finds a supplier's code from exact field values.
 * ConsultaPesquisa only builds SQL and its bound pattern, taken from ParametroPesquisa, for the
 * caller to run; MontaSqlFornece runs its own query and answers with the code.
 */
#include "registers/partners/consultas_pesquisa_fornecedores.h"

#include "core/db/sql_direto.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QString TConsultasPesquisaFornecedores::ParametroPesquisa(TTipoPesquisaFornecedor Tipo, bool Contendo,
                                                          const QString& Texto)
{
    // The limit counts the text and a leading %, but not the closing one. A search by name thus
    // has at most 50 characters either way: 48 between two % signs, or 49 and one %.
    const int tamanho = Tipo == TTipoPesquisaFornecedor::NomeFantasia ? 39 : 49;
    if (Contendo)
        return u"%"_s + Texto.left(tamanho - 1) + u"%"_s;
    return Texto.left(tamanho) + u"%"_s;
}

TCondicaoSQL TConsultasPesquisaFornecedores::ConsultaPesquisa(TTipoPesquisaFornecedor Tipo, bool Contendo,
                                                              const QString& Texto)
{
    // Only the column is upper-cased, so Texto must arrive in upper case to match.
    const QString coluna = Tipo == TTipoPesquisaFornecedor::NomeFantasia ? u"NOMEFANTASIA"_s : u"NOME"_s;
    return TCondicaoSQL(u"SELECT FORNECE.* FROM FORNECE\rWHERE UPPER("_s + coluna
                            + u") LIKE :PNOME\rORDER BY FORNECE.NOME, FORNECE.CODFORNEC"_s,
                        {{u"PNOME"_s, ParametroPesquisa(Tipo, Contendo, Texto)}});
}

QString TConsultasPesquisaFornecedores::MontaSqlFornece(const QString& CodFornec, const QString& CgcCpf,
                                                        const QString& NomeFantasia)
{
    // Each filled argument adds one condition and its value. With none filled there is no WHERE,
    // and the lowest code in FORNECE is the answer.
    QStringList condicoes;
    db::ValoresSql valores;
    if (!CodFornec.isEmpty()) {
        condicoes << u"(CODFORNEC = :PCODFORNEC)"_s;
        valores.append({u"PCODFORNEC"_s, CodFornec});
    }
    if (!CgcCpf.isEmpty()) {
        condicoes << u"(CGCCPF = :PCGCCPF)"_s;
        valores.append({u"PCGCCPF"_s, CgcCpf});
    }
    if (!NomeFantasia.isEmpty()) {
        condicoes << u"(NOMEFANTASIA = :PNOMEFANTASIA)"_s;
        valores.append({u"PNOMEFANTASIA"_s, NomeFantasia});
    }
    QString sql = u"SELECT FIRST 1 CODFORNEC FROM FORNECE"_s;
    if (!condicoes.isEmpty())
        sql += u" WHERE "_s + condicoes.join(u" AND "_s);
    sql += u" ORDER BY CODFORNEC"_s;
    const QVariant codigo = db::PrimeiroValor(conexao_, sql, valores);
    return codigo.isValid() ? codigo.toString().trimmed() : QString();
}
