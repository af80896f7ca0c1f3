/*
 * Gives the code that issues notes its modal windows through the IDialogosDigEmNf interface, so
 * the caller needs none of the screen classes. Registrar puts one shared object in the registry,
 * and it has to run before the interface is looked up there. From then on each call is handed
 * straight to the static entry point of a screen or controller, and this class keeps no data of
 * its own. Answers come back as return values or through the reference parameters, so the caller's
 * variables must outlive the call.
 */
#include "invoicing/dialogs/screens/dialogos_invoicing_dig_em_nf.h"

#include "core/conexao/conexao.h"
#include "invoicing/dialogs/integrador_web_model_controller.h"
#include "invoicing/dialogs/screens/associa_certificado_view.h"
#include "invoicing/dialogs/screens/contingencia_nfe.h"
#include "invoicing/dialogs/screens/f_imp_pdv.h"
#include "invoicing/dialogs/screens/f_importa_cupom_fiscal.h"
#include "invoicing/dialogs/screens/f_validade_certificado.h"
#include "invoicing/dialogs/screens/lista_nfe_pendente_sefaz.h"
#include "invoicing/entrydialogs/screens/dialogos_laterais.h"
#include "invoicing/entrydialogs/screens/valores_fiscais_dialogos.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"

void TDialogosInvoicingDigEmNf::Registrar()
{
    // The static local is built on the first call and lives until the program ends, so the address
    // given to the registry stays valid. Calling Registrar again registers the same object.
    static TDialogosInvoicingDigEmNf dialogos;
    Registro<IDialogosDigEmNf>::registrar(&dialogos);
}

std::optional<IDialogosDigEmNf::TPedidoImportacao>
TDialogosInvoicingDigEmNf::ImportacaoPedido(const QString& CodOperNota, bool ModoServicos, bool SemPDV)
{
    return TFImpPDV::Executar(CodOperNota, ModoServicos, SemPDV);
}

QString TDialogosInvoicingDigEmNf::ImportaCupomFiscal(const QString& CodOperNota)
{
    return TFImportaCumpomFiscal::Executar(CodOperNota);
}

void TDialogosInvoicingDigEmNf::MostrarContingenciaNFe(int Modo)
{
    // The contingency screen gets a callback instead of calling the pending-notes list itself.
    // With Modal false the answer is whatever ExibeNotasPendentes returns; with Modal true the
    // list is run in its other mode and the answer is a fixed true, as that call yields no result
    // here. Capturing this is sound because the registered object is static.
    TFContingenciaNFE::Executar(Modo, [this](bool Modal) {
        if (!Modal)
            return ExibeNotasPendentes();
        NotasPendentesSefaz();
        return true;
    });
}

bool TDialogosInvoicingDigEmNf::ExibeNotasPendentes()
{
    return TFrmListaNfePendenteSefaz::ExibeNotasPendentes(false);
}

void TDialogosInvoicingDigEmNf::NotasPendentesSefaz() { TFrmListaNfePendenteSefaz::ExibeNotasPendentes(true); }

void TDialogosInvoicingDigEmNf::VerificaValidadeCertificado()
{
    // The certificate association screen is passed as an action, so the validity check can open it
    // without knowing its class.
    TFrmValidadeCertificado::VerificaValidade([] { TfrmAmarraCertificadoView::Executar(); });
}

QString TDialogosInvoicingDigEmNf::CaminhoCertutil()
{
    // The chain goes into the program's own authorities folder: there is
    // always one.
    return TIntegradorWebModelController::FPastaAutoridades();
}

void TDialogosInvoicingDigEmNf::AtualizaCadeiaCertificado()
{
    TIntegradorWebModelController(TConexao::get()->GetConexao()).PAtualizaCadeia();
}

bool TDialogosInvoicingDigEmNf::InformaPercentualDiferimento(double& Percentual, bool Editavel)
{
    return TfrmInformaICMSDiferim::InformaPercentual(Percentual, Editavel);
}

void TDialogosInvoicingDigEmNf::InformaValoresApuracaoICMSST(const QString& Tipo,
                                                             std::unique_ptr<TNfsaidcapuracaoicmsst>& Apuracao)
{
    // The pointer is passed by reference: ownership stays with the caller, yet the screen is able
    // to fill or replace the object.
    TUValorApuracaoICMSST::InformaValores(Tipo, Apuracao);
}

bool TDialogosInvoicingDigEmNf::SolicitaCodigoBeneficio(const QString& CST, const QString& CodProd, bool Obrigatorio,
                                                        const QString& EstadosSemCodigo, const QString& EstadoFilial)
{
    return TfrmCodBeneficio::SolicitaCodigo(CST, CodProd, Obrigatorio, EstadosSemCodigo, EstadoFilial);
}

void TDialogosInvoicingDigEmNf::SolicitaCodEnquadramentoIPI(const QString& CodProd, QString& Codigo)
{
    TFSolicitaCodEnquadramentoIPI::SolicitaCodigo(TConexao::get()->GetConexao(), CodProd, Codigo);
}

void TDialogosInvoicingDigEmNf::ObservacaoEmNf(QString& Observacao1, QString& Observacao2, QString& Observacao3)
{
    TFObsEmNf::Executar(Observacao1, Observacao2, Observacao3);
}

bool TDialogosInvoicingDigEmNf::EditarNotaProdutorRural(TNotaProdutoRural& Nota, const QString& EstadoCliente)
{
    return TfrmCadProdRural::InformaNota(Nota, EstadoCliente);
}

bool TDialogosInvoicingDigEmNf::InformaMunicipioNFSe(TMunicipionfse& Municipio, const QString& Estado,
                                                     const QString& CodCidade)
{
    return TfrmMunicipioNFSe::InformaMunicipio(Municipio, Estado, CodCidade);
}
