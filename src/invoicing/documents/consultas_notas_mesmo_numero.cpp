/*
 * Builds one query for the entry invoices that carry a given supplier number, binds its values and
 * copies each row into a TNotaMesmoNumero. The SQL text varies with the number of candidates and
 * with the supplier filter, so the binding below must follow the same conditions as the text.
 */
#include "invoicing/documents/consultas_notas_mesmo_numero.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

QList<TNotaMesmoNumero> TConsultasNotasMesmoNumero::NotasDoNumero(const QString& CodEmpresa, const QString& Numero,
                                                                  const QStringList& Candidatos,
                                                                  const std::optional<QString>& CodFornec)
{
    // One named parameter per candidate: two candidates give ":PCAND0, :PCAND1". At least one is
    // needed, as IN () is not valid SQL.
    QStringList marcadores;
    for (int i = 0; i < Candidatos.size(); ++i)
        marcadores << u":PCAND%1"_s.arg(i);
    TSQLQuery q(conexao_);
    // '!' follows the blank in character order, so the range > ' ' and < '!' takes numbers stored
    // with a leading blank, such as " 123". The LPAD test then decides for both branches: "123"
    // and " 123" become "0000000123", so Numero must come zero-filled to 10.
    q.SQL() << u"SELECT FORNECE.CODFORNEC || ' -  ' || FORNECE.NOME AS FORNECEDOR, NFENTRC.NUMERONFORIGINAL, "
               "NFENTRC.CODEMPRESA, NFENTRC.NUMERONF, NFENTRC.DT_EMISSAO, NFENTRC.DT_ENTRADA, NFENTRC.SERIE, "
               "NFENTRC.MODELO, NFENTRC.ESPECIENF, NFENTRC.TOTALNF, NFENTRC.NUMERONFSE FROM NFENTRC "
               "JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRC.CODFORNEC WHERE NFENTRC.CODEMPRESA = :PCODEMPRESA "
               "AND (NFENTRC.NUMERONFORIGINAL IN ("_s
                   + marcadores.join(u", "_s)
                   + u") OR (NFENTRC.NUMERONFORIGINAL > ' ' AND NFENTRC.NUMERONFORIGINAL < '!')) "
                     "AND LPAD(TRIM(NFENTRC.NUMERONFORIGINAL), 10, '0') = :PNUMNF"_s;
    if (CodFornec)
        q.SQL() << u" AND NFENTRC.CODFORNEC = :PCODFORNEC"_s;
    q.ParamByName(u"PCODEMPRESA"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"PNUMNF"_s).SetAsString(Numero);
    for (int i = 0; i < Candidatos.size(); ++i)
        q.ParamByName(u"PCAND%1"_s.arg(i)).SetAsString(Candidatos[i]);
    // PCODFORNEC exists in the text only when the supplier clause was added above.
    if (CodFornec)
        q.ParamByName(u"PCODFORNEC"_s).SetAsString(*CodFornec);
    q.Open();
    QList<TNotaMesmoNumero> notas;
    for (; !q.Eof(); q.Next()) {
        auto texto = [&q](const QString& Campo) { return q.FieldByName(Campo).AsString(); };
        TNotaMesmoNumero n;
        n.CodEmpresa = texto(u"CODEMPRESA"_s);
        n.Fornecedor = texto(u"FORNECEDOR"_s);
        n.NumeroNF = texto(u"NUMERONF"_s);
        n.Serie = texto(u"SERIE"_s);
        n.Modelo = texto(u"MODELO"_s);
        n.EspecieNF = texto(u"ESPECIENF"_s);
        n.DtEmissao = q.FieldByName(u"DT_EMISSAO"_s).AsDateTime();
        n.DtEntrada = q.FieldByName(u"DT_ENTRADA"_s).AsDateTime();
        n.TotalNF = q.FieldByName(u"TOTALNF"_s).AsFloat();
        const QString nfse = texto(u"NUMERONFSE"_s);
        // A filled NUMERONFSE takes the place of the supplier number in the result, though the
        // search itself ran on NUMERONFORIGINAL.
        n.NumeroNFOriginal = nfse.isEmpty() ? texto(u"NUMERONFORIGINAL"_s) : nfse;
        notas.append(n);
    }
    return notas;
}
