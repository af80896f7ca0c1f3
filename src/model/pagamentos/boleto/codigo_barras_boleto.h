#pragma once

#include <QDate>
#include <QString>

// The bar code and the digitable line of a bank slip, as the Brazilian
// banks' collection standard lays them out: 44 digits (bank 3, currency 1,
// general check digit 1, due-date factor 4, value in cents 10, the bank's
// free field 25), printed as Interleaved 2 of 5, and the 47-digit line the
// payer types when the bars cannot be read.
namespace codigoBarrasBoleto {

// The sum of the digits weighted 2, 3, ... PesoMaior from the rightmost,
// then 2 again: the base of the banks' modulo-11 check digits.
int SomaPonderada(const QString& Digitos, int PesoMaior);

// The modulo-10 check digit of the digitable line's fields: weights 2 and
// 1 from the rightmost digit, the digits of each product summed.
int Modulo10(const QString& Digitos);
// The bar code's general check digit: modulo 11, weights 2 to 9 from the
// right; results 0, 10 and 11 become 1.
int DigitoGeralCodigoBarras(const QString& Digitos43);

// Days from 07/10/1997 to the due date, the count starting over at 1000
// once it passed 9999 (22/02/2025 is 1000 again); 0000 for no date.
QString FatorVencimento(const QDate& Vencimento);

// The bank's free field of 25 digits: Bradesco (237) agency 4, portfolio
// 2, bank number 11, account 7 and 0; any other bank bank number 11,
// agency 4 and account 10 (digits only, zero-filled).
QString CampoLivre(const QString& Banco3, const QString& Agencia, const QString& Conta, const QString& Carteira,
                   const QString& NossoNumero);

// The 44 digits; empty when the bank code is not 3 digits, the free field
// not 25, or the value negative or above 99.999.999,99.
QString MontaCodigoBarras(const QString& Banco3, const QDate& Vencimento, double Valor, const QString& CampoLivre25);

// The digitable line "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE"
// of a 44-digit bar code; empty for anything else.
QString LinhaDigitavel(const QString& CodigoBarras44);

// The Interleaved 2 of 5 elements of an even count of digits, bars and
// spaces alternating from a bar: "n" narrow, "w" wide, with the start
// (nnnn) and stop (wnn) guards. Empty for an odd count or a non-digit.
QString ElementosInterleaved2de5(const QString& Digitos);

}  // namespace codigoBarrasBoleto
