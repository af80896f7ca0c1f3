// TEMPORARY: the field rules of the billing parameters accept everything
// and do nothing, until their own implementation is merged in (this file
// then goes). Only the register buttons open their windows.
#include "registers/settings/regras_campos_faturamento.h"

// Keeps the view and the connection; of the two, only the view is used below, by the register
// buttons. cd_pa_fa_regras_provisorias_f2.cpp defines these same members, so a program can link
// just one of the two files, otherwise the linker meets duplicate symbols.
TRegrasCamposFaturamento::TRegrasCamposFaturamento(IVisaoParametrosFaturamento& Visao, TSQLConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

void TRegrasCamposFaturamento::CarregarListas() {}
// Leaves the engine as it came: no rule is attached to it, so nothing here runs because of a call
// to this method.
void TRegrasCamposFaturamento::Instalar(TParametrosFaturamento&) {}
// The last key is the one state that changes here. It stays in ultimaTecla_ until FormKeyUp puts
// back 0, which stands for no key.
void TRegrasCamposFaturamento::FormKeyDown(int Tecla) { ultimaTecla_ = Tecla; }
void TRegrasCamposFaturamento::FormKeyUp() { ultimaTecla_ = 0; }
bool TRegrasCamposFaturamento::TeclaEsc() { return false; }
bool TRegrasCamposFaturamento::SetaAcima() { return false; }
// Neither the control's name nor the character is looked at, so a letter passes even in a field
// meant for digits, such as DecimaisQtdeEnt.
bool TRegrasCamposFaturamento::AceitaTecla(const QString&, QChar) { return true; }
void TRegrasCamposFaturamento::CodigoChange(const QString&) {}
void TRegrasCamposFaturamento::CampoExit(const QString&) {}
void TRegrasCamposFaturamento::ListaEnter(const QString&) {}
void TRegrasCamposFaturamento::ListaClick(const QString&) {}
void TRegrasCamposFaturamento::ListaCloseUp(const QString&) {}
void TRegrasCamposFaturamento::ListaDropDown(const QString&) {}
// The validations from here to FValidaOperacaoPadrao answer true without reading a field or their
// argument, so a caller that stops on false never stops.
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
// The window is asked of the view, which keeps the rules free of any form class. What opens
// depends on the view: the TFCdPaFa in cd_pa_fa_provisorio.cpp has an empty AbrirTela, so there
// the click shows nothing.
void TRegrasCamposFaturamento::SpeedButton1Click() { visao_.AbrirTela(QStringLiteral("CadTipoDoc")); }
void TRegrasCamposFaturamento::SpeedButton4Click() { visao_.AbrirContasCaixa(); }
void TRegrasCamposFaturamento::BtVendaClick() {}
void TRegrasCamposFaturamento::BtDevTransClick() {}
void TRegrasCamposFaturamento::BitBtn1Click() {}
void TRegrasCamposFaturamento::BitBtn2Click() {}
void TRegrasCamposFaturamento::btnCaminhoVersoesClick() {}
void TRegrasCamposFaturamento::PLiberaDowngrade() {}
void TRegrasCamposFaturamento::PConfiguraEnvioEmail() {}
void TRegrasCamposFaturamento::btnVideoTreiClick() {}
void TRegrasCamposFaturamento::CarregaCaminhoVersoes() {}
// Ignores the connection it is given and writes nothing to it.
void TRegrasCamposFaturamento::PGravaCaminhoVersoes(TSQLConnection*) {}
