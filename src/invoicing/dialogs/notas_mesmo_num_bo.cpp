#include "invoicing/dialogs/notas_mesmo_num_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/preenchimento.h"

#include <QStringList>

QList<TNotaMesmoNum> TNotasMesmoNumBO::NotasFornecedor(const QString& Numero, const QString& CodFornec,
                                                       const QString& CodEmpresa)
{
    return notas(Numero, &CodFornec, CodEmpresa);
}

QList<TNotaMesmoNum> TNotasMesmoNumBO::NotasFilial(const QString& Numero, const QString& CodEmpresa)
{
    return notas(Numero, nullptr, CodEmpresa);
}

QList<TNotaMesmoNum> TNotasMesmoNumBO::notas(const QString& Numero, const QString* CodFornec, const QString& CodEmpresa)
{
    // The numbers stored without leading blanks that compare equal once
    // zero-filled ("123", "0123" ... "0000000123") are looked up by the
    // index, and so are those that begin with a blank (the range between a
    // blank and "!"). The zero-filled comparison then decides.
    const QString numero = FStrZero(Numero.trimmed(), 10);
    QStringList candidatos{numero};
    for (int i = 0; i + 1 < numero.size() && numero.at(i) == QLatin1Char('0'); ++i)
        candidatos << numero.mid(i + 1);
    QStringList marcadores;
    for (int i = 0; i < candidatos.size(); ++i)
        marcadores << QStringLiteral(":PCAND%1").arg(i);
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
                   "SELECT F.CODFORNEC || ' -  ' || F.NOME AS FORNECEDOR, N.NUMERONFORIGINAL, N.CODEMPRESA, N.NUMERONF, "
                   "N.DT_EMISSAO, N.DT_ENTRADA, N.SERIE, N.MODELO, N.ESPECIENF, N.TOTALNF, N.NUMERONFSE FROM NFENTRC N "
                   "INNER JOIN FORNECE F ON F.CODFORNEC = N.CODFORNEC WHERE N.CODEMPRESA = :PCODEMPRESA AND "
                   "(N.NUMERONFORIGINAL IN (%1) OR (N.NUMERONFORIGINAL > ' ' AND N.NUMERONFORIGINAL < '!')) AND "
                   "LPAD(TRIM(N.NUMERONFORIGINAL), 10, '0') = :PNUMNF")
                   .arg(marcadores.join(QStringLiteral(", ")))
                   + (CodFornec ? QStringLiteral(" AND N.CODFORNEC = :PCODFORNEC") : QString());
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(FStrZero(CodEmpresa.trimmed(), 2));
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numero);
    for (int i = 0; i < candidatos.size(); ++i)
        q.ParamByName(QStringLiteral("PCAND%1").arg(i)).SetAsString(candidatos[i]);
    if (CodFornec)
        q.ParamByName(QStringLiteral("PCODFORNEC")).SetAsString(FStrZero(CodFornec->trimmed(), 6));
    q.Open();
    QList<TNotaMesmoNum> r;
    for (; !q.Eof(); q.Next()) {
        auto texto = [&q](const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
        TNotaMesmoNum n;
        n.CodEmpresa = texto("CODEMPRESA");
        n.Fornecedor = q.FieldByName(QStringLiteral("FORNECEDOR")).AsString();
        n.NumeroNf = texto("NUMERONF");
        n.Serie = texto("SERIE");
        n.Modelo = texto("MODELO");
        n.EspecieNf = texto("ESPECIENF");
        n.DtEmissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime();
        n.DtEntrada = q.FieldByName(QStringLiteral("DT_ENTRADA")).AsDateTime();
        n.TotalNf = q.FieldByName(QStringLiteral("TOTALNF")).AsFloat();
        const QString nfse = texto("NUMERONFSE");
        n.NumeroNfOriginal = nfse.isEmpty() ? texto("NUMERONFORIGINAL") : nfse;
        r << n;
    }
    return r;
}

QString TNotasMesmoNumBO::SelecionaNotaFornecedor(const QString& Numero, const QString& CodFornec,
                                                  const QString& CodEmpresa, const TEscolha& Escolher)
{
    const QList<TNotaMesmoNum> lista = NotasFornecedor(Numero, CodFornec, CodEmpresa);
    if (lista.size() <= 1)
        return Numero;
    const std::optional<TNotaMesmoNum> escolhida = Escolher(lista);
    return escolhida ? escolhida->NumeroNf : Numero;
}

void TNotasMesmoNumBO::SelecionaNota(const QString& Numero, const QString& CodEmpresa, QString& NumeroEntrada,
                                     QString& CodFornec, const TEscolha& Escolher)
{
    const QList<TNotaMesmoNum> lista = NotasFilial(Numero, CodEmpresa);
    NumeroEntrada = Numero;
    if (lista.isEmpty())
        return;
    std::optional<TNotaMesmoNum> escolhida = lista.first();
    if (lista.size() > 1)
        escolhida = Escolher(lista);
    NumeroEntrada = escolhida ? escolhida->NumeroNf : QString();
    CodFornec = escolhida ? escolhida->CodFornecedor() : QString();
}
