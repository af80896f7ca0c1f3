/*
 * Builds the SELECT on MOVIREC with its parameters and leaves running it to the caller. With all
 * filters blank and no order, it selects the whole table.
 */
#include "model/pagamentos/titulos/consultas_movimentos_receber.h"

#include "core/funcoes/excecao.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

TCondicaoSQL consultaMovimentosReceber(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                       const QString& CodCliente, const QString& TipoMov, const QString& Ordem)
{
    // ORDER BY cannot take parameters, so the text itself is checked: "CODDOCTO DESC, TIPOMOV"
    // passes, while "1" or a function call is refused.
    static const QRegularExpression colunas(
        u"^\\s*[A-Za-z_][A-Za-z0-9_]*(\\s+(ASC|DESC))?(\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*(\\s+(ASC|DESC))?)*\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption);
    if (!Ordem.trimmed().isEmpty() && !colunas.match(Ordem).hasMatch())
        throw Exception(u"Ordem inválida para os movimentos a receber: "_s + Ordem);
    TCondicaoSQL c(u"SELECT * FROM MOVIREC"_s);
    // The parameter list doubles as the "first condition" flag: the first filter used gets WHERE,
    // later ones AND, whichever were skipped. The value is bound untrimmed; trimming just decides
    // whether it is blank.
    const auto restringe = [&c](const QString& Valor, const QString& Condicao, const QString& Parametro) {
        if (Valor.trimmed().isEmpty())
            return;
        c.Texto += (c.Parametros.isEmpty() ? u"\rWHERE "_s : u"\rAND "_s) + Condicao;
        c.Parametros << qMakePair(Parametro, QVariant(Valor));
    };
    restringe(CodEmpresa, u"(CODEMPRESA = :PCODEMPRESA)"_s, u"PCODEMPRESA"_s);
    restringe(TipoDocto, u"(TIPODOCTO = :PTIPODOCTO)"_s, u"PTIPODOCTO"_s);
    restringe(CodDocto, u"(CODDOCTO = :PCODDOCTO)"_s, u"PCODDOCTO"_s);
    restringe(CodCliente, u"(CODCLIENTE = :PCODCLIENTE)"_s, u"PCODCLIENTE"_s);
    restringe(TipoMov, u"(TIPOMOV = :PTIPOMOV)"_s, u"PTIPOMOV"_s);
    if (!Ordem.trimmed().isEmpty())
        c.Texto += u"\rORDER BY "_s + Ordem.trimmed();
    return c;
}
