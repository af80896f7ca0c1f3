#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class TSQLConnection;
class TSQLQuery;

// The received CT-e a freight annulment note annuls, as the entry form and
// the selection hand it to each other.
struct TNotaAnuladaCte {
    QString NumeroNf;
    QString Serie;
    QDateTime DtEmissao;
    QString CodFornec;
    QString CodCliente;  // the client linked to the carrier
    QString Nop;
    QString Chave;
    double TotalNf = 0;
    double ContribIcms = 0;  // 1 when the linked client is an ICMS taxpayer
    double TotalIcm = 0;
    double BaseIcm = 0;
};

// One received CT-e of the list.
struct TCteRecebido : TNotaAnuladaCte {
    QString Nome;  // carrier code - name
    QString CodOper;
    QString Descricao;  // of the operation type
};

struct TFiltroCte {
    QDate Inicio;  // invalid: 01/01/1950
    QDate Fim;     // invalid: 01/01/2999
    QString CodFornec;
    QString NumeroCte;
    QString Serie;
};

// The received CT-e of the logged branch that no order annuls yet, searched
// with bound values; the one the form already holds and the one the order
// being altered annuls always show.
class TSelecaoCteRecebidoBO {
public:
    explicit TSelecaoCteRecebidoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Raises "Houve um erro ao consultar os CTEs\r" with the database's text.
    QList<TCteRecebido> PesquisaCte(const TFiltroCte& Filtro, const TNotaAnuladaCte& Informada,
                                    const QString& Operacao, const QString& CodPedido);
    // The CT-e the record holds, when it holds one.
    QList<TCteRecebido> CteInformado(const TNotaAnuladaCte& Informada);
    // Why the CT-e cannot be annulled; empty when it can.
    static QString ValidaCteSelecionado(const TCteRecebido& Cte, const QDate& Hoje);

private:
    // The rows of the query Abre opens.
    QList<TCteRecebido> consulta(const std::function<void(TSQLQuery&)>& Abre);
    TSQLConnection* conexao_;
};
