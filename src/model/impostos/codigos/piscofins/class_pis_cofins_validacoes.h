#pragma once

#include <QString>

class ICampoTexto;
class ICampoValor;

// The PIS/COFINS code groups every validator knows, and the checks of the
// entry codes of a product line. Codes are two-digit texts; a code belongs
// to a group when it occurs in the group's text (codes joined by "/").
//
// Validators speak to the user themselves: every refusal is a warning box
// followed by the answer false; nothing is raised.
class TClassPisCofinsValidacoes {
public:
    virtual ~TClassPisCofinsValidacoes() = default;

    // The entry codes of a product line: a blank code passes with the rate
    // set to 0. The code is rewritten to two digits; a refused code sends the
    // user to its field without showing its tab page.
    virtual bool ValidaCSTPisEntrada(ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota,
                                     bool NaoGeraPisCofins, const QString& Produto);
    virtual bool ValidaCSTCofinsEntrada(ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota,
                                        bool NaoGeraPisCofins, const QString& Produto);

    // Codes that need a rate other than zero.
    static QString RetornaCSTAliquotaPositiva();
    // Codes that need the rate zero.
    static QString RetornaCSTAliquotaZero();
    // The entry codes: 50 to 99.
    static QString RetornaCSTEntrada();

protected:
    // The code's field to two digits: trimmed, a longer text keeps its last
    // two characters, a shorter one is padded with "0". The new code.
    static QString DoisDigitos(ICampoTexto& CST);
    // Whether the code occurs in a list of codes (a group or a parameter).
    static bool NaLista(const QString& CST, const QString& Lista);
    // "O tipo de operação do cabeçalho da nota possui marcado em seu
    // cadastro o parâmetro "Não gerar valor para PIS/COFINS na emissão de
    // NF", portanto " followed by Restante.
    static QString MensagemNaoGeraPisCofins(const QString& Restante);

private:
    bool validaEntrada(const QString& Tributo, ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota,
                       bool NaoGeraPisCofins, const QString& Produto);
};
