#pragma once

#include <QString>
#include <memory>

class TContextoLancamentoTrocas;
class TMotorLancamentoTrocas;
class TTroca_cab;

// A stored exchange: found by its number, picked in the query or among the
// customer's, shown, altered and deleted.
class TTrocasGravadas {
public:
    explicit TTrocasGravadas(TMotorLancamentoTrocas& Motor);
    ~TTrocasGravadas();

    // --- called by the other topics
    // The modes other than include.
    void PExecutaOperacao();
    // Leaving the exchange number with Enter: the exchange loaded.
    bool FCarregaTroca();

    // The exchange of a number as typed, else completed with the year: the
    // current year's first, then each earlier one down to 2000; nullptr
    // when none.
    std::unique_ptr<TTroca_cab> FLocalizaTroca(const QString& Numero);
    // Deletes the exchange after its confirmation (and a manager's release
    // when it gave a credit that needs one), in one transaction; true when
    // deleted.
    bool FExcluiTroca(TTroca_cab* Troca);
    bool FPermiteAlterarExcluir();
    bool FPermiteAlterarEntrega();
    bool FPermiteExcluirEntrega();
    bool FTrocaDaFilial();

private:
    bool controleEntregaLigado() const;
    // What a consulted exchange offers: reprint, alter and delete by level.
    void habilitaConsulta();
    // Steps of an alteration or a deletion once the exchange is loaded.
    bool operaCarregada();

    TMotorLancamentoTrocas& m_;
    TContextoLancamentoTrocas& c_;
};
