/*
 * Finds the entry invoices of a branch that carry a given supplier invoice number and settles
 * which entry is meant. NotasDoNumero does the lookup, for one supplier or for all. The two
 * selection methods call it and turn to escolhe, which opens the registered choice window, only
 * when more than one entry matched. They differ in what they give back for a single match and for
 * a cancelled choice.
 */
#include "invoicing/dialogs/notas_mesmo_num_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/preenchimento.h"

using namespace Qt::Literals::StringLiterals;

QList<TNotaMesmoNumero> TNotasMesmoNumBO::NotasDoNumero(const QString& Numero, const QString& CodEmpresa,
                                                        const std::optional<QString>& CodFornec)
{
    // An optional that holds an empty string still counts as a supplier filter; only an absent one
    // searches all suppliers.
    const bool porFornecedor = CodFornec.has_value();
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FORNECE.CODFORNEC || ' -  ' || FORNECE.NOME AS FORNECEDOR, NFENTRC.NUMERONFORIGINAL, "
               "NFENTRC.CODEMPRESA, NFENTRC.NUMERONF, NFENTRC.DT_EMISSAO, NFENTRC.DT_ENTRADA, NFENTRC.SERIE, "
               "NFENTRC.MODELO, NFENTRC.ESPECIENF, NFENTRC.TOTALNF, NFENTRC.NUMERONFSE FROM NFENTRC "
               "JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRC.CODFORNEC WHERE NFENTRC.CODEMPRESA = :PCODEMPRESA "
               "AND LPAD(TRIM(NFENTRC.NUMERONFORIGINAL), 10, '0') = :PNUMNF"_s;
    if (porFornecedor)
        q.SQL() << u" AND NFENTRC.CODFORNEC = :PCODFORNEC"_s;
    // The values are zero-filled to match the query, which pads the stored number to 10: "123" is
    // compared as "0000000123".
    q.ParamByName(u"PCODEMPRESA"_s).SetAsString(FStrZero(CodEmpresa, 2));
    q.ParamByName(u"PNUMNF"_s).SetAsString(FStrZero(Numero, 10));
    // Bound under the same condition that added the clause, since the parameter doesn't exist in
    // the text otherwise.
    if (porFornecedor)
        q.ParamByName(u"PCODFORNEC"_s).SetAsString(FStrZero(*CodFornec, 6));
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
        // An NFS-e number, when there is one, takes the place of the supplier's original number in
        // the list.
        n.NumeroNFOriginal = nfse.isEmpty() ? texto(u"NUMERONFORIGINAL"_s) : nfse;
        notas.append(n);
    }
    return notas;
}

std::optional<int> TNotasMesmoNumBO::escolhe(const QList<TNotaMesmoNumero>& Notas)
{
    IEscolhaNotaMesmoNumero* janela = Registro<IEscolhaNotaMesmoNumero>::atual();
    if (!janela)
        registroDetalhe::naoImplementada();
    const std::optional<int> escolhida = janela->Escolher(Notas);
    // An index outside the list is treated like a cancelled choice, so callers can use the result
    // with at() without checking it again.
    if (escolhida && (*escolhida < 0 || *escolhida >= Notas.size()))
        return std::nullopt;
    return escolhida;
}

QString TNotasMesmoNumBO::PSelecionaNotaFornecedor(const QString& Numero, const QString& CodFornec,
                                                   const QString& CodEmpresa)
{
    const QList<TNotaMesmoNumero> notas = NotasDoNumero(Numero, CodEmpresa, CodFornec);
    // A single match also returns Numero as it was passed, not the entry's own number.
    // PSelecionaNota differs here.
    if (notas.size() <= 1)
        return Numero;
    const std::optional<int> escolhida = escolhe(notas);
    return escolhida ? notas.at(*escolhida).NumeroNF : Numero;
}

// With no match, NumeroNF receives Numero and Fornecedor keeps the caller's value. A single match
// fills both from the entry.
void TNotasMesmoNumBO::PSelecionaNota(const QString& Numero, const QString& CodEmpresa, QString& NumeroNF,
                                      QString& Fornecedor)
{
    const QList<TNotaMesmoNumero> notas = NotasDoNumero(Numero, CodEmpresa);
    NumeroNF = Numero;
    if (notas.size() == 1) {
        NumeroNF = notas.first().NumeroNF;
        Fornecedor = notas.first().CodFornec();
    } else if (notas.size() > 1) {
        const std::optional<int> escolhida = escolhe(notas);
        // Cancelling empties both outputs, which lets the caller tell it from the case of no
        // match, where NumeroNF holds Numero.
        NumeroNF = escolhida ? notas.at(*escolhida).NumeroNF : QString();
        Fornecedor = escolhida ? notas.at(*escolhida).CodFornec() : QString();
    }
}
