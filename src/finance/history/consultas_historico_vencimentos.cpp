/*
 * Reads a customer's receivables and the details that hang on one of them: its texts and the
 * documents grouped into it. The list query is put together at run time from the restrictions that
 * were given and an ORDER BY picked from fixed texts, while the two detail queries have fixed
 * conditions. Values travel as parameters beside the SQL, and the only state shared by the methods
 * is the connection.
 */
#include "finance/history/consultas_historico_vencimentos.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives the column list without the words ORDER BY, which the caller adds. The later columns break
// ties: with Documento, two rows of the same CODDOCTO come by issue date and then by due date.
QString textoOrdem(TOrdemVencimentos Ordem)
{
    switch (Ordem) {
    case TOrdemVencimentos::Vencimento:
        return u"DOCUREC.DT_VENCIMENTO, DOCUREC.DT_EMISSAO, DOCUREC.TIPODOCTO"_s;
    case TOrdemVencimentos::Documento:
        return u"DOCUREC.CODDOCTO, DOCUREC.DT_EMISSAO, DOCUREC.DT_VENCIMENTO"_s;
    case TOrdemVencimentos::TipoDocumento:
        return u"DOCUREC.TIPODOCTO, DOCUREC.DT_EMISSAO, DOCUREC.DT_VENCIMENTO"_s;
    // Emissao leaves the switch and shares the final return, so a value outside the enum also gets
    // the issue date order.
    case TOrdemVencimentos::Emissao:
        break;
    }
    return u"DOCUREC.DT_EMISSAO, DOCUREC.DT_VENCIMENTO, DOCUREC.TIPODOCTO"_s;
}

}  // namespace

QList<TDocumentoReceber> TConsultasHistoricoVencimentos::FConsultaDocuRec(const QString& CodEmpresa,
                                                                          const QString& CodCliente,
                                                                          TOrdemVencimentos Ordem)
{
    // The joins are LEFT so that a receivable without a matching bank or portfolio stays in the
    // list.
    QString sql = u"SELECT DOCUREC.*, BANCOS.NOMEBANCO, CARTEIR.DESCRICAO AS DESCRICAOCARTEIRA\r"
                  "FROM DOCUREC\r"
                  "LEFT JOIN BANCOS ON (BANCOS.CODBANCO = DOCUREC.CODBANCO)\r"
                  "LEFT JOIN CARTEIR ON (CARTEIR.CODCART = DOCUREC.CODCART)"_s;
    db::ValoresSql valores;
    // Adds a condition and its value together, so the text never names a parameter that has no
    // value. An empty valores means no condition was written yet, which picks WHERE for the first
    // and AND for the next: with a blank branch and a customer given, the customer's condition
    // gets the WHERE. With both blank the query has no WHERE and reads the whole table. Blanks
    // count as not given, but a value that is given is bound untrimmed.
    const auto restringe = [&](const QString& Valor, const QString& Condicao, const QString& Parametro) {
        if (Valor.trimmed().isEmpty())
            return;
        sql += (valores.isEmpty() ? u"\rWHERE "_s : u"\rAND "_s) + Condicao;
        valores << qMakePair(Parametro, QVariant(Valor));
    };
    restringe(CodEmpresa, u"(DOCUREC.CODEMPRESA = :PCODEMPRESA)"_s, u"PCODEMPRESA"_s);
    restringe(CodCliente, u"(DOCUREC.CODCLIENTE = :PCODCLIENTE)"_s, u"PCODCLIENTE"_s);
    sql += u"\rORDER BY "_s + textoOrdem(Ordem);

    QList<TDocumentoReceber> documentos;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql, valores)) {
        const db::TLinhaLida l(linha);
        TDocumentoReceber d;
        d.CodEmpresa = l.Texto("CODEMPRESA");
        d.CodCliente = l.Texto("CODCLIENTE");
        d.TipoDocto = l.Texto("TIPODOCTO");
        d.CodDocto = l.Texto("CODDOCTO");
        d.Situacao = l.Texto("SITUACAO");
        d.CodMoeda = l.Texto("CODMOEDA");
        d.CodBanco = l.Texto("CODBANCO");
        d.NomeBanco = l.Texto("NOMEBANCO");
        d.CodCart = l.Texto("CODCART");
        d.DescricaoCarteira = l.Texto("DESCRICAOCARTEIRA");
        // The dates are taken from the row's hash itself; a null one becomes an invalid QDateTime.
        d.Dt_Vencimento = linha.value(u"DT_VENCIMENTO"_s).toDateTime();
        d.Dt_Emissao = linha.value(u"DT_EMISSAO"_s).toDateTime();
        d.ValorDocto = l.Real("VALORDOCTO");
        d.ValorDesc = l.Real("VALORDESC");
        d.ValorPago = l.Real("VALORPAGO");
        d.ValorDevol = l.Real("VALORDEVOL");
        documentos.append(d);
    }
    return documentos;
}

TAnotacoesDocumento TConsultasHistoricoVencimentos::QAnotacoes(const QString& CodEmpresa, const QString& CodCliente,
                                                               const QString& TipoDocto, const QString& CodDocto)
{
    const db::TLinhaLida l(db::PrimeiraLinha(conexao_,
                                             u"SELECT ANOTACOES, OBSERVACAO FROM DOCUREC\r"
                                             "WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE\r"
                                             "AND TIPODOCTO = :PTIPODOCTO AND CODDOCTO = :PCODDOCTO"_s,
                                             {{u"PCODEMPRESA"_s, CodEmpresa},
                                              {u"PCODCLIENTE"_s, CodCliente},
                                              {u"PTIPODOCTO"_s, TipoDocto},
                                              {u"PCODDOCTO"_s, CodDocto}}));
    // The struct is filled by position, Observacao first, which is the reverse of the order in the
    // SELECT.
    return {l.Texto("OBSERVACAO"), l.Texto("ANOTACOES")};
}

QStringList TConsultasHistoricoVencimentos::QDocAgrupados(const QString& CodEmpresa, const QString& CodCliente,
                                                          const QString& DocGerado)
{
    QStringList documentos;
    // The query has no ORDER BY, so callers can't rely on the sequence of the documents.
    for (const QVariant& v : db::ValoresColuna(conexao_,
                                               u"SELECT CODDOCTO FROM DOCAGRUPADOS\r"
                                               "WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE\r"
                                               "AND DOC_GERADO = :PDOC_GERADO"_s,
                                               {{u"PCODEMPRESA"_s, CodEmpresa},
                                                {u"PCODCLIENTE"_s, CodCliente},
                                                {u"PDOC_GERADO"_s, DocGerado}}))
        documentos.append(v.toString());
    return documentos;
}
