/*
 * Prints the record lists of several screens through one common run, which asks for the
 * destination, fills the header, applies the print set-up and then calls the list's own body. Each
 * public function supplies only its header and body as callbacks. The engine lives inside that
 * run, so whatever the callbacks receive is valid only until they return. The functions are made
 * available to the screens by registrar, through the registry.
 */
#include "printing/screens/lista_cadastro.h"

#include "access/filiais/screens/cad_fili.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/screens/frm_cadastro_basico.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "refdata/cadastros/screens/cad_cid.h"
#include "rotinas/impressao/configura_impressao.h"

#include <functional>

namespace listaCadastro {

namespace {

// The run every list shares: destination, header, configuration, body,
// end. With Reimprime, a print set-up that chose to reprint the saved page
// file gets that file instead of the body.
listaTexto::Resultado executarListaCadastro(
    const QString& OpcaoMenu, bool Reimprime, const std::function<void(TPrintFast& Motor)>& Cabecalho,
    const std::function<void(TPrintFast& Motor, TMotorImpressaoPrintFast& Adaptador)>& Corpo,
    const std::function<bool()>& Preparar = {}, bool PaginaFinal = true)
{
    TTelaImp* tela = TTelaImp::TelaImp();
    // The dialog checks and configures the same print set-up the report uses.
    tela->OpcaoMenu = OpcaoMenu;
    // "C" cancels and "V" asks for the preview; any other answer prints.
    const QString opcao = tela->Executar();
    if (opcao == QLatin1String("C"))
        return listaTexto::Resultado::Cancelada;
    // Runs only after a destination was chosen and before the engine exists, so a refusal here
    // leaves nothing to undo. An empty function counts as agreement.
    if (Preparar && !Preparar())
        return listaTexto::Resultado::Abandonada;

    TPrintFast motor;
    motor.Preview = opcao == QLatin1String("V");
    motor.PageHeader = true;
    // Comes after the defaults above, so a list can override them, as imprimirTexto does with
    // PageHeader.
    Cabecalho(motor);

    TSQLConnection* conexao = TFrmBasico::ConexaoPrincipal();

    TMotorImpressaoPrintFast adaptador(motor);
    // The print set-up is kept under the screen's menu key: the first eight
    // letters of its form name, as the destination dialog reads it.
    if (!FConfiguraImpressaoSimples(adaptador, OpcaoMenu.left(8), conexao))
        return listaTexto::Resultado::Abandonada;
    // Both conditions must hold: the list allows reprinting and the set-up chose it. The saved
    // file then replaces everything below, including the final page and FinalizaImpressao.
    if (Reimprime && motor.Reimpressao) {
        motor.ReimprimeArquivo();
        return listaTexto::Resultado::Impressa;
    }
    Corpo(motor, adaptador);
    // The closing page comes before FinalizaImpressao and is left out when the list says so.
    if (PaginaFinal)
        motor.NovaPagina();
    motor.FinalizaImpressao();
    return listaTexto::Resultado::Impressa;
}

// The engine as a list of a lower screen writes on it.
class TSaidaListaPrintFast : public ISaidaListaTexto {
public:
    // Holds references only, so it must not outlive the engine and its adapter; imprimirTexto
    // creates it inside the body callback, where both exist.
    TSaidaListaPrintFast(TPrintFast& Motor, TMotorImpressaoPrintFast& Adaptador) : motor_(Motor), adaptador_(Adaptador) {}
    void ImprimeTexto(const QString& Codigo, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        motor_.ImprimeTexto(Codigo, Texto, Coluna, NovaLinha);
    }
    void NovaPagina() override { motor_.NovaPagina(); }
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo Qual, bool Ligado) const override
    {
        // Text goes straight to the engine, but the style codes come from the adapter.
        return adaptador_.CodigoEstilo(Qual, Ligado);
    }

private:
    TPrintFast& motor_;
    TMotorImpressaoPrintFast& adaptador_;
};

}  // namespace

// Passes false for reprinting, so this list always runs its body once the set-up is accepted. The
// outcome of the run is dropped.
void imprimir(TFrmCadastroBasico& Form)
{
    executarListaCadastro(
        Form.objectName(), false,
        [&Form](TPrintFast& motor) {
            motor.PageWidth = 159;
            THeaderData& cabecalho = motor.HeaderData();
            cabecalho.Title1 = Form.windowTitle().toUpper();
            cabecalho.Left2 = ValoresLogin().Empresa;
            cabecalho.Left3 = ValoresSistema().TituloSistema;
            // Called last, so the form can add column headings or replace the titles set above.
            Form.CabecalhoLista(motor);
        },
        [&Form](TPrintFast& motor, TMotorImpressaoPrintFast&) {
            // The form writes through PFRel, which points to an engine that is gone after the run.
            // It is therefore reset on both ways out, and an exception is passed on after the
            // reset.
            Form.PFRel = &motor;
            try {
                Form.ImprimeLista();
            } catch (...) {
                Form.PFRel = nullptr;
                throw;
            }
            Form.PFRel = nullptr;
        });
}

void imprimirFiliais(TCadFili& Form)
{
    // Unlike the general list, this one may be answered with the saved page file. Its body writes
    // through the adapter, not the engine itself.
    executarListaCadastro(
        Form.objectName(), true,
        [](TPrintFast& motor) {
            motor.PageWidth = 97;
            THeaderData& cabecalho = motor.HeaderData();
            cabecalho.Title1 = QStringLiteral("Relatório Filiais");
            cabecalho.Left2 = ValoresLogin().NomeFilial;
            cabecalho.Left3 = ValoresSistema().TituloSistema;
            cabecalho.ColHeader1 = QStringLiteral("Codigo,000; Nome,008; CNPJ,040; Insc.Estadual,060");
            cabecalho.ColHeader2 = QStringLiteral("Estado,000; Cidade,008; Endereco,030; Bairro,060; CEP,081");
        },
        [&Form](TPrintFast&, TMotorImpressaoPrintFast& adaptador) { Form.PImprimeLista(adaptador); });
}

void imprimirCidades(TCadCid& Form)
{
    executarListaCadastro(
        Form.objectName(), true,
        [](TPrintFast& motor) {
            motor.PageWidth = 77;
            THeaderData& cabecalho = motor.HeaderData();
            cabecalho.Title1 = QStringLiteral("Relatorio Cidades");
            cabecalho.Left2 = ValoresLogin().NomeFilial;
            cabecalho.Left3 = ValoresSistema().TituloSistema;
            cabecalho.ColHeader1 = QStringLiteral("Codigo,000;Cidade,028;Estado,069");
        },
        [&Form](TPrintFast&, TMotorImpressaoPrintFast& adaptador) { Form.PImprimeLista(adaptador); });
}

// Turns a list described by data into a run and returns its outcome. The callbacks refer to Lista
// without copying it, which holds because the run finishes before this function returns.
listaTexto::Resultado imprimirTexto(const TListaTexto& Lista)
{
    return executarListaCadastro(
        Lista.Configuracao, Lista.Reimprime,
        [&Lista](TPrintFast& motor) {
            motor.PageHeader = Lista.Cabecalho;
            motor.PageWidth = Lista.Largura;
            THeaderData& cabecalho = motor.HeaderData();
            cabecalho.Title1 = Lista.Titulo;
            cabecalho.Right2 = Lista.Direita;
            cabecalho.Left2 = ValoresLogin().NomeFilial;
            cabecalho.Left3 = ValoresSistema().TituloSistema;
            cabecalho.ColHeader1 = Lista.Colunas;
            cabecalho.ColHeader2 = Lista.Colunas2;
            cabecalho.ColHeader3 = Lista.Colunas3;
        },
        [&Lista](TPrintFast& motor, TMotorImpressaoPrintFast& adaptador) {
            TSaidaListaPrintFast saida(motor, adaptador);
            // A list without a body still goes through the header and the closing steps.
            if (Lista.Corpo)
                Lista.Corpo(saida);
        },
        Lista.Preparar, Lista.PaginaFinal);
}

// Has to run before a screen looks up its list printer. Registro tells the four entries apart by
// type, so each function's signature must match the type it is registered under.
void registrar()
{
    Registro<listaTexto::Impressor>::registrar(&imprimirTexto);
    Registro<TFrmCadastroBasico::ImpressorLista>::registrar(&imprimir);
    Registro<TCadFili::ImpressorLista>::registrar(&imprimirFiliais);
    Registro<TCadCid::ImpressorLista>::registrar(&imprimirCidades);
}

}  // namespace listaCadastro
