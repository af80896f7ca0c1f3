#include "printing/screens/lista_cadastro.h"

#include "access/screens/cad_fili.h"
#include "refdata/screens/cad_cid.h"
#include "core/db/sql_query.h"
#include "core/screens/frm_cadastro_basico.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "rotinas/configura_impressao.h"

#include <functional>

namespace listaCadastro {

namespace {

// The run every list shares: destination, header, configuration, body,
// end. With Reimprime, a print set-up that chose to reprint the saved page
// file gets that file instead of the body.
void executarListaCadastro(const QString& OpcaoMenu, bool Reimprime,
                           const std::function<void(TPrintFast& Motor)>& Cabecalho,
                           const std::function<void(TPrintFast& Motor, TMotorImpressaoPrintFast& Adaptador)>& Corpo)
{
    TTelaImp* tela = TTelaImp::TelaImp();
    const QString opcao = tela->Executar();
    if (opcao == QLatin1String("C"))
        return;

    TPrintFast motor;
    motor.Preview = opcao == QLatin1String("V");
    motor.PageHeader = true;
    Cabecalho(motor);

    TSQLConnection* conexao = TFrmBasico::ConexaoPrincipal();
    TSQLQuery relatorP(conexao);
    relatorP.SQL() << QStringLiteral(
        "Select * From RelatorP Where Sistema = :Sistema and OpcaoMenu = :OpcaoMenu and ConfigLocal = :ConfigLocal");
    TSQLQuery rlPadrao(conexao);
    rlPadrao.SQL() << QStringLiteral("Select * From RlPadrao");

    TMotorImpressaoPrintFast adaptador(motor);
    // The print set-up is kept under the screen's menu key: the first eight
    // letters of its form name, as the destination dialog reads it.
    if (!FConfiguraImpressaoSimples(adaptador, OpcaoMenu.left(8), &relatorP, &rlPadrao))
        return;
    if (Reimprime && motor.Reimpressao) {
        motor.ReimprimeArquivo();
        return;
    }
    Corpo(motor, adaptador);
    motor.NovaPagina();
    motor.FinalizaImpressao();
}

}  // namespace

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
            Form.CabecalhoLista(motor);
        },
        [&Form](TPrintFast& motor, TMotorImpressaoPrintFast&) {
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

void registrar()
{
    TFrmCadastroBasico::DefinirImpressorLista(&imprimir);
    TCadFili::DefinirImpressorLista(&imprimirFiliais);
    TCadCid::DefinirImpressorLista(&imprimirCidades);
}

}  // namespace listaCadastro
