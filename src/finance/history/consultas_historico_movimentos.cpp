/*
 * Reads receivable movements and payment form names for the customer history. Both movement reads
 * prepare a text with its values and hand them to movimentos(), which runs the query and turns
 * each row into a TMovimentoReceber. The payment forms are loaded separately into a hash, which
 * can give the name for a movement's form code.
 */
#include "finance/history/consultas_historico_movimentos.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/titulos/consultas_movimentos_receber.h"


using namespace Qt::Literals::StringLiterals;

QList<TMovimentoReceber> TConsultasHistoricoMovimentos::FConsultaMoviRec(const QString& CodEmpresa,
                                                                         const QString& TipoDocto,
                                                                         const QString& CodDocto,
                                                                         const QString& CodCliente,
                                                                         const QString& TipoMov, const QString& Ordem)
{
    const TCondicaoSQL c = consultaMovimentosReceber(CodEmpresa, TipoDocto, CodDocto, CodCliente, TipoMov, Ordem);
    return movimentos(c.Texto, c.Parametros);
}

QList<TMovimentoReceber> TConsultasHistoricoMovimentos::ProrrogacoesEDevolucoes(const QString& CodEmpresa,
                                                                                const QString& CodCliente)
{
    // Only six columns are selected here, so Dt_Vencimento is left invalid in these movements; the
    // value, the form and the note are not read from the table either.
    QString sql = u"SELECT CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, DT_MOVIMENTO FROM MOVIREC\r"
                  "WHERE TIPOMOV IN ('06', '09') AND CODCLIENTE = :PCODCLIENTE"_s;
    db::ValoresSql valores{{u"PCODCLIENTE"_s, CodCliente}};
    // A branch of blanks counts as none. The condition starts with a space because the text before
    // it ends in a parameter name, which would otherwise absorb the AND.
    if (!CodEmpresa.trimmed().isEmpty()) {
        sql += u" AND CODEMPRESA = :PCODEMPRESA"_s;
        valores.append({u"PCODEMPRESA"_s, CodEmpresa});
    }
    return movimentos(sql, valores);
}

QList<TMovimentoReceber> TConsultasHistoricoMovimentos::movimentos(const QString& Sql, const db::ValoresSql& Valores)
{
    QList<TMovimentoReceber> movimentos;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, Sql, Valores)) {
        const db::TLinhaLida l(linha);
        TMovimentoReceber m;
        m.CodEmpresa = l.Texto("CODEMPRESA");
        m.CodCliente = l.Texto("CODCLIENTE");
        m.TipoDocto = l.Texto("TIPODOCTO");
        m.CodDocto = l.Texto("CODDOCTO");
        m.TipoMov = l.Texto("TIPOMOV");
        m.CodFormaPgto = l.Texto("CODFORMAPGTO");
        m.Observacao = l.Texto("OBSERVACAO");
        // The dates are taken from the row's variant directly; a null or absent one becomes an
        // invalid QDateTime.
        m.Dt_Movimento = linha.value(u"DT_MOVIMENTO"_s).toDateTime();
        m.Dt_Vencimento = linha.value(u"DT_VENCIMENTO"_s).toDateTime();
        m.ValorMov = l.Real("VALORMOV");
        movimentos.append(m);
    }
    return movimentos;
}

QHash<QString, QString> TConsultasHistoricoMovimentos::FormasPagamento()
{
    QHash<QString, QString> formas;
    // The code is trimmed to serve as key, so a lookup must use a trimmed code too. The
    // description is kept as read.
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, u"SELECT CODFORMA, DESCFORMA FROM FORPGTO"_s))
        formas.insert(db::TextoDaLinha(linha, u"CODFORMA"_s).trimmed(), db::TextoDaLinha(linha, u"DESCFORMA"_s));
    return formas;
}
