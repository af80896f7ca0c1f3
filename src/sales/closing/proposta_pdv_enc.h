#pragma once

#include <QString>

class TMotorPDVEnc;

// The page "Proposta" (`TabProposta`): a lower price for the whole sale,
// within the minimum profit or released.
class TPropostaPDVEnc {
public:
    explicit TPropostaPDVEnc(TMotorPDVEnc& Motor);
    ~TPropostaPDVEnc();

    void btPropostaClick();
    // Enter on the proposed value.
    void VlrPropostaExit();
    void PGeraProposta();
    void brPropostaOkClick();
    void btCancelarPropostaClick();
    void Limpar();

    // The proposal accepted last (0 none): its value and its discount
    // percentage; its difference is the closing state's DescontoProposta.
    double ValorProposta() const { return valorProposta_; }
    double PercDescontoProposta() const { return percDescontoProposta_; }
    // The profit percentage of the proposal last computed.
    double LucroProposta() const { return lucroProposta_; }

    // A profit percentage as the profit labels show it: "##0.00", coded
    // digit by digit when the installation codes its profit (a 12-character
    // table: the digits 0 to 9, the comma, the minus sign).
    static QString TextoLucro(double Percentual, const QString& CodigoLucro);

private:
    void mostrarLiberacao(bool Sim);
    bool senhaConfere() const;

    TMotorPDVEnc& m_;
    double valorProposta_ = 0;
    double percDescontoProposta_ = 0;
    double lucroProposta_ = 0;
    // A remote approval of the proposal was found: it is released once,
    // without the password being put in the field.
    bool liberadaRemota_ = false;
};
