#pragma once

#include <QString>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// The items of an origin document taken into the exchange, one by one or all at once, and the exchange lines they become.
class TItensOrigemTrocas {
public:
    explicit TItensOrigemTrocas(TMotorLancamentoTrocas& Motor);
    ~TItensOrigemTrocas();

    // --- called by the other topics
    // Writes the exchange line of the current origin item.
    void PIncluiItemTroca(bool ControlaSerie, bool ControlaLote, const QString& UsuarioLibCredito, bool IncluiTodos);
    // Alters the current exchange line: one from an origin document here, one
    // without origin on its tab.
    void PAlteraItemTroca(bool DaListaItens);
    // The release of an item sold at a promotional price by an entitled user.
    bool FLiberaPrecoPromocional();
    // Forgets the reason and justification kept while all items of a
    // document are taken.
    void LimparTodos();

private:
    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
