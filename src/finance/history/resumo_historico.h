#pragma once

#include "finance/history/consultas_historico_resumo.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

class TCustomConnection;
class TParametrosBO;

// The three answers of the "Histórico" page of the customer history: how
// the customer buys (purchase or quote summary), how late it pays (delays,
// protests, notary payments) and where its cheques stand. Reads through
// the page's query class on the connection given and the parameters of
// TParametrosBO; "today" comes from the program's clock.
class TResumoHistorico {
public:
    TResumoHistorico(TCustomConnection* Conexao, TParametrosBO& Parametros);

    struct TCompraResumo {
        QDateTime Data;
        QString Codigo;
        double Valor = 0;
        bool Vazia() const { return Codigo.isEmpty() && !Data.isValid(); }
    };
    struct TResumoCompras {
        TCompraResumo Primeira;
        TCompraResumo Ultima;
        TCompraResumo Maior;
        double Total = 0;
        int Quantidade = 0;
        double Media = 0;
        double MediaMensal = 0;
        // "Média (3 meses)" instead of "Média Mensal" (orders only).
        bool MediaTresMeses = false;
    };
    // The summary of the customer's orders (Orcamento false) or of its
    // quotes turned into sales, under the branch rule of the history.
    TResumoCompras CarregaResumo(const QString& CodCliente, bool Orcamento);

    struct TResumoAtrasos {
        double MediaDeAtrasos = 0;
        int MaiorAtraso = 0;
        QString DocMaiorAtraso;
        int ProtestoQtde = 0;
        double ProtestoVlr = 0;
        int CartorioQtde = 0;
        double CartorioVlr = 0;
    };
    // The overdue analysis over every branch.
    TResumoAtrasos AnalisaAtrasos(const QString& CodCliente);

    // Count and value of the five cheque groups (returned, open, discounted
    // not written off, discounted written off, written off not discounted).
    struct TGrupo {
        int Quantidade = 0;
        double Valor = 0;
    };
    using TResumoCheques = std::array<TGrupo, 5>;
    TResumoCheques ResumoCheques(const QString& CodCliente);

    // --- the rules, on their own ---
    // The largest of the list: a later one replaces it only when it exceeds
    // it by more than 0.001, so of equal values the first stays.
    static TResumoCompras Resume(const QList<TConsultasHistoricoResumo::TCompra>& Compras);
    // Whole months since the registration (days / 30), at least 1.
    static int MesesDesdeCadastro(const QDateTime& Cadastro, const QDate& Hoje);
    // Whether the three-month mean applies: the option on and the customer
    // registered more than 90 days ago.
    static bool UsaTresMeses(bool Opcao, const QDateTime& Cadastro, const QDate& Hoje);
    // The text of the greatest delay's document: type, "/" and code (the
    // slash only between two), cut to 18 characters.
    static QString TextoDocumento(const QString& TipoDocto, const QString& CodDocto);

private:
    TConsultasHistoricoResumo consultas_;
    TParametrosBO& parametros_;
};
