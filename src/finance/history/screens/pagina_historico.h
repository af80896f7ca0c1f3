#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

// What the customer history frame knows of the customer shown and of its
// host, shared by its pages (each page keeps its own state besides).
struct TEstadoHistorico {
    QString CodCliente;         // the customer shown; empty when none is set
    QString ModoCadastro;       // the customer register's mode ("I", "A", "E", "C", "P"); empty in the search
    bool PermiteLiquidar = false;  // the logged user may open the settlement screen
    QString PaginaAtiva;        // component name of the frame's active page ("FichaVencimentos", ...)
    // Shows an annotations text in the frame's modal "Anotações" dialog.
    std::function<void(const QString& Anotacoes)> MostraAnotacoes;

    bool ComCliente() const { return !CodCliente.isEmpty(); }
};

// One page of the customer history frame. The frame creates its pages in
// tab order, hands each the shared state and calls them as the user moves
// between them.
class IPaginaHistorico {
public:
    virtual ~IPaginaHistorico() = default;

    // The page's component name ("FichaVendas") and caption ("Vendas").
    virtual QString Nome() const = 0;
    virtual QString Titulo() const = 0;
    // The page's widget, owned by the frame's page control once added.
    virtual QWidget* Widget() = 0;

    // Once, when the frame is initialised.
    virtual void Inicializa() {}
    // The page became the active one (or a host asked for it): reloads
    // from the database. Pages that need a customer keep what they showed
    // while none is set.
    virtual void Carregar() = 0;
    // Each time the page's widget is shown.
    virtual void Mostrada() {}
    // The customer register empties its fields.
    virtual void Limpar() {}
};

// Makes one page; the frame lists its makers in tab order.
using FabricaPaginaHistorico = std::function<std::unique_ptr<IPaginaHistorico>(TEstadoHistorico& Estado, QWidget* Pai)>;
