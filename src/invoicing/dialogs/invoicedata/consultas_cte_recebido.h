#pragma once

#include <QDateTime>
#include <QString>

class TCustomConnection;
class TSQLQuery;

// The received CT-e an annulment note may annul: the branch's inbound CT-e
// (NFENTRCMAT) with their supplier and the supplier's customer, grouped one
// row per CT-e (NUMERONF, SERIE, DT_EMISSAO, CODFORNEC, NOME, NOP, CODOPER,
// CHAVE, TOTALNF, CODCLIENTE, CONTRIBUINTEICMS, TOTALICM, BASEICM) by issue
// date. Each opens the caller's query (of this object's connection).
class TConsultasCteRecebido {
public:
    explicit TConsultasCteRecebido(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The CT-e issued from Inicio up to before Fim that no live order of
    // the branch annuls, of the supplier, number and series when given;
    // with the CT-e of NumeroInformado and SerieInformada when that number
    // is given, and with the CT-e the order PedidoAnulacao (type "51")
    // annuls when that code is given.
    void AbreCtes(TSQLQuery& Query, const QString& CodEmpresa, const QDateTime& Inicio, const QDateTime& Fim,
                  const QString& CodFornec, const QString& NumeroCte, const QString& Serie,
                  const QString& NumeroInformado, const QString& SerieInformada, const QString& PedidoAnulacao);
    // The branch's CT-e of that number and series.
    void AbreCte(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumeroCte, const QString& Serie);

private:
    void abre(TSQLQuery& Query, const QString& Sql);
    TCustomConnection* conexao_;
};
