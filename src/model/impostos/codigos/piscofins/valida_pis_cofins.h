#pragma once

#include "model/impostos/codigos/piscofins/class_pis_cofins_validacoes.h"

#include <QString>
#include <cstdint>

// The validator the screens hand a PIS or COFINS code and its rate to before
// they accept them (invoice entry, product register, tax profile, kit
// detail). It knows whether the codes are of an entry or an exit document,
// honours the operation's switch that no PIS/COFINS is generated, which
// codes demand a zero rate and which a positive one, and the installation's
// rule that ties the rate to the branch's tax regime (VALIDARPISCOFINS).
//
// The code's field is always rewritten to two digits; with Corrigir a
// refusal may also zero the rate, clear the code and send the user to the
// field at fault (showing its tab page).
class TValidaPisCofins : public TClassPisCofinsValidacoes {
public:
    // 0 entry, 1 exit, 2 neither (a screen that learns the kind later).
    explicit TValidaPisCofins(uint8_t TipoOperacao);

    void SetTipoOperacao(uint8_t TipoOperacao) { tipoOperacao_ = TipoOperacao; }
    uint8_t TipoOperacao() const { return tipoOperacao_; }

    // The exit codes accepted: 01 to 49 and 99.
    const QString& CSTSaida() const { return cstSaida_; }

    // True when the pair is acceptable. With ValidarAliquota false only the
    // code is checked, and an accepted code still answers false (the
    // callers that check the code alone ignore the answer).
    bool ValidaCSTPis(ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota, bool NaoGeraPisCofins,
                      bool Corrigir, bool IgnorarBranco);
    bool ValidaCSTCofins(ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota, bool NaoGeraPisCofins,
                         bool Corrigir, bool IgnorarBranco);

private:
    struct Tributo;
    static const Tributo& Pis();
    static const Tributo& Cofins();
    bool valida(const Tributo& T, ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota,
                bool NaoGeraPisCofins, bool Corrigir, bool IgnorarBranco);
    // The installation's regime rule (steps after the rate checks).
    bool validaRegime(const Tributo& T, const QString& Codigo, const QString& PalavraTipo, ICampoValor& Aliquota,
                      bool Corrigir);

    uint8_t tipoOperacao_;
    QString cstSaida_;
};
