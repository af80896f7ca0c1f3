#include "printing/screens/lista_cadastro.h"

#include "core/db/sql_query.h"
#include "core/screens/frm_cadastro_basico.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "rotinas/configura_impressao.h"

namespace listaCadastro {

void imprimir(TFrmCadastroBasico& Form)
{
    TTelaImp* tela = TTelaImp::TelaImp();
    const QString opcao = tela->Executar();
    if (opcao == QLatin1String("C"))
        return;

    TPrintFast motor;
    motor.Preview = opcao == QLatin1String("V");
    motor.PageHeader = true;
    motor.PageWidth = 159;
    THeaderData& cabecalho = motor.HeaderData();
    cabecalho.Title1 = Form.windowTitle().toUpper();
    cabecalho.Left2 = ValoresLogin().Empresa;
    cabecalho.Left3 = ValoresSistema().TituloSistema;
    Form.CabecalhoLista(motor);

    TSQLConnection* conexao = TFrmBasico::ConexaoPrincipal();
    TSQLQuery relatorP(conexao);
    relatorP.SQL() << QStringLiteral(
        "Select * From RelatorP Where Sistema = :Sistema and OpcaoMenu = :OpcaoMenu and ConfigLocal = :ConfigLocal");
    TSQLQuery rlPadrao(conexao);
    rlPadrao.SQL() << QStringLiteral("Select * From RlPadrao");

    TMotorImpressaoPrintFast adaptador(motor);
    // The print set-up is kept under the screen's menu key: the first eight
    // letters of its form name, as the destination dialog reads it.
    if (!FConfiguraImpressaoSimples(adaptador, Form.objectName().left(8), &relatorP, &rlPadrao))
        return;
    Form.PFRel = &motor;
    try {
        Form.ImprimeLista();
    } catch (...) {
        Form.PFRel = nullptr;
        throw;
    }
    Form.PFRel = nullptr;
    motor.NovaPagina();
    motor.FinalizaImpressao();
}

void registrar()
{
    TFrmCadastroBasico::DefinirImpressorLista(&imprimir);
}

}  // namespace listaCadastro
