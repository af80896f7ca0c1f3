#pragma once

#include <QDate>
#include <QString>
#include <memory>

class TNfsaidcapuracaoicmsst;
class TSQLConnection;

// The checks of the small dialogs in which the entry form asks for single
// fiscal values: the ICMS ST settlement of a refund or complement, the
// benefit code of a product and CST, the ICMS deferral of an item and the
// IPI framing code of a product. Each answers the refusal's text, empty
// when the value passes.
namespace valoresFiscais {

// The settled ICMS ST and FEM of a settlement of kind Tipo (1 refund, 2
// complement); Foco names the field to correct ("edtValorICMSST",
// "edtValorFEM" or empty).
QString VerificaValoresApuracao(double ValorIcmsSt, double ValorFem, int Tipo, QString& Foco);
// The new settlement record of the logged branch: the first day of the
// period, the values and the kind of the caller's record.
std::unique_ptr<TNfsaidcapuracaoicmsst> NovaApuracao(const QDate& Periodo, double ValorIcmsSt, double ValorFem,
                                                     const TNfsaidcapuracaoicmsst* Anterior);

// The question asked when OK leaves the benefit code blank.
QString PerguntaCodigoBeneficioVazio(const QString& CST, bool Obrigatorio);
// Whether the caller may go on after the dialog: not after a cancel, nor
// with a required code left blank, unless the CST is "90" and the branch's
// state is one of EstadosSemCodigo.
bool PodeProsseguirCodigoBeneficio(bool Confirmado, const QString& Codigo, bool Obrigatorio, const QString& CST,
                                   const QString& EstadosSemCodigo, const QString& EstadoFilial);
// Stores the product's code for the state and CST and, for a code given,
// enables the state's benefit configuration of that CST. Raises "Ocorreu um
// erro ao tentar gravar os dados de código de benefício.TfrmCodBeneficio.
// \rMotivo: " and the cause.
void GravaCodigoBeneficio(const QString& Estado, const QString& CodProd, const QString& CST, const QString& Codigo);

// A deferral percentage outside 0 to 100.
QString VerificaPercentualDiferimento(double Percentual);

// The IPI framing code: blank refused, zero-padded to 3 and looked up.
QString VerificaCodEnquadramentoIPI(TSQLConnection* Conexao, QString& Codigo);
// The product's IPI framing code replaced.
void AtualizaEnquadramentoProduto(TSQLConnection* Conexao, const QString& CodProd, const QString& Codigo);

}  // namespace valoresFiscais
