// TEMPORARY, test-only: TRegrasCamposFaturamento reduced to empty methods so
// that the billing parameters' tabs link on their own; the characters a
// field keeps are those the rules give (the product-search order: 1 to 3;
// the invoice decimals: 1 to 4). The field rules' own file replaces this one.
#include "registers/settings/regras_campos_faturamento.h"

using namespace Qt::Literals::StringLiterals;

TRegrasCamposFaturamento::TRegrasCamposFaturamento(IVisaoParametrosFaturamento& Visao, TSQLConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

void TRegrasCamposFaturamento::CarregarListas() {}
void TRegrasCamposFaturamento::Instalar(TParametrosFaturamento&) {}
// Only records the key, and FormKeyUp resets it to 0; no other method here reads the value.
void TRegrasCamposFaturamento::FormKeyDown(int Tecla) { ultimaTecla_ = Tecla; }
void TRegrasCamposFaturamento::FormKeyUp() { ultimaTecla_ = 0; }
bool TRegrasCamposFaturamento::TeclaEsc() { return false; }
bool TRegrasCamposFaturamento::SetaAcima() { return false; }

// Judges one typed character by the name of the field it goes to. The names are compared exactly,
// capitals included, so DECIMAISQTDEDIGNF must be spelled that way to get its range. The text
// already in the field is not known here, so "11" typed in Codigo passes digit by digit; limiting
// the length is up to the field.
bool TRegrasCamposFaturamento::AceitaTecla(const QString& Controle, QChar Tecla)
{
    // Tested before the ranges because backspace has code 8, below '1' (49), and the digit tests
    // would refuse it, leaving the user unable to erase.
    if (Tecla == u'\b')
        return true;
    // '1' to '3' pass; '0', '4' and letters do not. Enter (code 13) is refused too, unlike in the
    // decimals fields below.
    if (Controle == u"Codigo"_s || Controle == u"Referencia"_s || Controle == u"Fabricante"_s)
        return Tecla >= u'1' && Tecla <= u'3';
    // Enter lies outside '1' to '4', so it needs its own test to get through. '4' passes, while
    // '0' and '5' are refused.
    if (Controle == u"DecimaisQtdeEnt"_s || Controle == u"DecimaisVlrEnt"_s || Controle == u"DECIMAISQTDEDIGNF"_s
        || Controle == u"DecimaisPrecoDigNf"_s)
        return Tecla == u'\r' || (Tecla >= u'1' && Tecla <= u'4');
    // A field not named above has no restriction, and neither does a misspelled name.
    return true;
}

void TRegrasCamposFaturamento::CodigoChange(const QString&) {}
void TRegrasCamposFaturamento::CampoExit(const QString&) {}
void TRegrasCamposFaturamento::ListaEnter(const QString&) {}
void TRegrasCamposFaturamento::ListaClick(const QString&) {}
void TRegrasCamposFaturamento::ListaCloseUp(const QString&) {}
void TRegrasCamposFaturamento::ListaDropDown(const QString&) {}

// These validations report success whatever the fields hold, so they cannot be used to test a
// refusal.
bool TRegrasCamposFaturamento::FValidaTipoDocNf() { return true; }
bool TRegrasCamposFaturamento::FValidaTipoDocPed() { return true; }
bool TRegrasCamposFaturamento::FValidaTipoDocNfServ() { return true; }
bool TRegrasCamposFaturamento::FValidaContaCaixa() { return true; }
bool TRegrasCamposFaturamento::FValidaBanco() { return true; }
bool TRegrasCamposFaturamento::FValidaCarteira(bool) { return true; }
bool TRegrasCamposFaturamento::FValidaTipoVendaTV() { return true; }
bool TRegrasCamposFaturamento::FValidaTipoVendaInterior() { return true; }
bool TRegrasCamposFaturamento::FValidaTipoVendaOutras() { return true; }
bool TRegrasCamposFaturamento::FValidaClienteAvulso(const QString&) { return true; }
bool TRegrasCamposFaturamento::FValidaDataBloqueio() { return true; }
bool TRegrasCamposFaturamento::FValidaOrdemPesquisa(int) { return true; }
bool TRegrasCamposFaturamento::FArquivoRaveValido(const QString&) { return true; }
bool TRegrasCamposFaturamento::FValidaPortaEmail(bool) { return true; }
bool TRegrasCamposFaturamento::FValidaCaminhoVersoes(bool) { return true; }
bool TRegrasCamposFaturamento::FValidaOperacaoPadrao() { return true; }

void TRegrasCamposFaturamento::ControleLoteClick() {}
void TRegrasCamposFaturamento::ControleGradeClick() {}
void TRegrasCamposFaturamento::ControleSerieClick() {}
void TRegrasCamposFaturamento::RetCustoAntNFClick() {}
void TRegrasCamposFaturamento::CBEtiquetaVolumeClick() {}

// The register buttons do nothing here, while in cd_pa_fa_regras_provisorias.cpp the same two
// methods call the view.
void TRegrasCamposFaturamento::SpeedButton1Click() {}
void TRegrasCamposFaturamento::SpeedButton4Click() {}
void TRegrasCamposFaturamento::BtVendaClick() {}
void TRegrasCamposFaturamento::BtDevTransClick() {}
void TRegrasCamposFaturamento::BitBtn1Click() {}
void TRegrasCamposFaturamento::BitBtn2Click() {}
void TRegrasCamposFaturamento::btnCaminhoVersoesClick() {}
void TRegrasCamposFaturamento::PLiberaDowngrade() {}
void TRegrasCamposFaturamento::PConfiguraEnvioEmail() {}
void TRegrasCamposFaturamento::btnVideoTreiClick() {}

void TRegrasCamposFaturamento::CarregaCaminhoVersoes() {}
void TRegrasCamposFaturamento::PGravaCaminhoVersoes(TSQLConnection*) {}
