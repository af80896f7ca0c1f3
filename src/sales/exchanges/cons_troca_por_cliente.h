#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <memory>

class TCustomConnection;
class TTroca_cab;

// "Consulta Trocas por Cliente" as its engine sees it.
class IVisaoConsTrocaPorCliente : public IVisaoControles {
public:
    // The exchanges (marked, Data, Documento) and the items of the current
    // one, the row Atual (0-based) made current.
    virtual void MostrarTrocas(const QList<QStringList>& Linhas, const QList<bool>& Marcados, int Atual) = 0;
    virtual void MostrarItens(const QList<QStringList>& Linhas, int Atual) = 0;
    virtual void Fechar(bool Ok) = 0;
};

// "Consulta Trocas por Cliente": the customer's exchanges, newest first,
// and the items of the one selected with their total.
class TMotorConsTrocaPorCliente {
public:
    TMotorConsTrocaPorCliente(IVisaoConsTrocaPorCliente& Visao, TCustomConnection* Conexao);
    ~TMotorConsTrocaPorCliente();

    // Reads the customer's exchanges and moves to the first one and its
    // first item; false (after the warning) when there is none.
    bool Carregar(const QString& CodCliente);
    void FormShow();
    // A cell of the exchange grid clicked: that row becomes current and
    // the total is computed again.
    void grdCabecCellClick(int Linha);
    void grdCabecDblClick();
    void grdItensCellClick(int Linha);
    void grdCabecTitleClick(int Coluna);
    void grdItensTitleClick(int Coluna);
    void btnOkClick();
    void btnSairClick();

    // The sum of VALOR over the items of the current exchange.
    double Total() const;
    int TrocaAtual() const { return atual_; }
    const QList<QVariantHash>& Trocas() const { return trocas_; }
    const QList<QVariantHash>& Itens() const { return itens_; }
    std::unique_ptr<TTroca_cab> TomarTroca();

private:
    void irParaTroca(int Linha);
    void mostrarTrocas();
    void mostrarItens();
    void mostrarItem(int Linha);
    void mostrarTotal();

    IVisaoConsTrocaPorCliente& v_;
    TCustomConnection* conexao_;
    QList<QVariantHash> trocas_;
    QList<QVariantHash> itens_;
    int atual_ = -1;
    std::unique_ptr<TTroca_cab> troca_;
};
