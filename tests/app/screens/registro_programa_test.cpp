// The program's own start-up registration, run as main runs it, leaves
// empty only the slots listed here: those whose emptiness is the program's
// own behaviour (a test puts its stand-in there), those filled while the
// program runs, and those that wait for a part of the program not built
// yet, each with what will fill it. A slot filled since is taken off the
// list; a new empty one fails until it is filled or listed.
#include "app/registro_programa.h"

#include "core/funcoes/registro.h"
#include "core/screens/frm_basico.h"
#include "core/screens/registro_telas_core.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/screens/registro_telas_shell.h"

#include <QMap>
#include <gtest/gtest.h>

namespace teste_app_screens_registro_programa_test {

namespace {

// Empty in the running program: what runs then is the program's own way.
const QMap<QString, QString> kProprios = {
    {"TNumEdit::Bipe", "the number box beeps through the application"},
    {"IniciadorProcesso", "programs are started as processes of the system"},
    {"trocaExecutavel::Iniciador", "the new executable is started as a process of the system"},
    {"dialogoArquivo::Abridor", "the system's file dialog"},
    {"dialogoArquivo::Salvador", "the system's file dialog"},
    {"dialogoArquivo::EscolhaPasta", "the system's folder dialog"},
    {"dialogoModal::Executor", "the dialog runs its own event loop"},
    {"dialogosImpressao::Abridor", "the system's print dialogs"},
    {"dialogosImpressao::EscolhaImpressora", "the system's print dialogs"},
    {"dialogosImpressao::ImpressorArquivo", "the system's print dialogs"},
    {"dialogosImpressao::ImpressorPaginas", "the system's print dialogs"},
    {"dialogosImpressao::ImpressorTexto", "the system's print dialogs"},
    {"TEsperaDeadlock", "a real pause before a stock write is tried again"},
    {"TEsperaNFe", "a real pause between NF-e consultations"},
    {"TEsperaNFSe", "a real pause between NFS-e consultations"},
    {"TFormaPagamentoBO::TPausa", "a real pause between payment terminal polls"},
    {"TVerificaInternetFatura", "the internet check of the NFS-e send"},
    {"TVerificaInternetNFe", "the internet check of the NF-e send"},
    {"TVersaoProgramaFiscal", "the signer program is asked for its version"},
    {"TEnvioEmailNFe", "the NF-e mail leaves through the branch's mail settings"},
    {"TFonteInfoImportacao", "the import data are read from the order's rows"},
    {"IEstoquesPesquisaProduto", "the product search reads stock, lots and purchase orders itself"},
};

// Filled while the program runs.
const QMap<QString, QString> kDuranteExecucao = {
    {"ISessaoAtual", "the login"},
    {"IFonteDadosContabil", "each billing run, while it runs"},
    {"ILiberacaoPedido", "the issuing form, while it is open"},
};

// Waiting for a part of the program not built yet; what is asked of them
// answers "Rotina não implementada!" or leaves its option out, as each
// interface says.
const QMap<QString, QString> kAguardando = {
    {"IExclusaoRateio", "the bank slips and accounts register"},
    {"IDescricaoLocalizacao", "the stock locations register"},
    {"IDialogosEtiqueta", "the label layouts register"},
    {"IFiltroFornecedores", "the supplier filter of the lists, selection and labels"},
    {"IPlanoContas", "the chart of accounts"},
    {"INfseComponente", "the NFS-e component of the cities the program does not serve itself"},
    {"ILiquidacaoIndividual", "the individual settlement screen"},
    {"TFCdProd::AbridorEtiquetasProduto", "the stock and price queries and product labels"},
    {"TFCdProd::AbridorEstoquePorLocal", "the stock and price queries and product labels"},
    {"TFCdProd::AbridorReservasProduto", "the stock and price queries and product labels"},
    {"TFCdVende::AbridorEtiquetasVendedor", "the seller labels"},
    {"IReceitasOftalmologicas", "the customer's optical prescriptions"},
    {"TAcoesLateraisCliente::AbridorSelecaoEtiquetas", "the customer selection screen in its labels kind"},
};

TEST(RegistroPrograma, SoFicamVaziosOsSlotsDaTabela)
{
    registrarTelasCore();
    registrarPrograma();
    TMenuPrin menu;
    registrarJanelaPrincipal(menu);
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(&menu.CnMovanta);

    const QStringList vazios = SlotsRegistroVazios();
    for (const QString& slot : vazios)
        EXPECT_TRUE(kProprios.contains(slot) || kDuranteExecucao.contains(slot) || kAguardando.contains(slot))
            << "empty after start-up and in no list: " << slot.toStdString();
    for (const auto* lista : {&kProprios, &kDuranteExecucao, &kAguardando})
        for (const QString& slot : lista->keys())
            EXPECT_TRUE(vazios.contains(slot)) << "filled at start-up, take it off the list: " << slot.toStdString();
}

}  // namespace

}  // namespace teste_app_screens_registro_programa_test
