// The customer register's eye consultations without the window, on a real
// database: kept in memory until the customer's save writes them in its
// transaction, the duplicate date and patient refused, the manufacturer
// look-up, the optical print's companion and the branch logo.
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "printing/impressao_desenhada.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/dados_cad_clie.h"
#include "registers/customers/dados_oftalmologicos_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/gravacao_cliente.h"
#include "registers/customers/impressao_oftalmologica.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QDate>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_dados_oftalmologicos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Plays the form's part for the consultations: the manufacturer search returns the preset choice,
// empty unless a test fills it, and the image picker returns the preset path. The counter lets a
// test tell a search that ran from one that was skipped.
class PortaOftalmologica : public IPortaDadosOftalmologicos {
public:
    void PesquisarFabricante(QString& Codigo, QString& Nome) override
    {
        ++pesquisas;
        Codigo = escolhido;
        Nome = escolhidoNome;
    }
    void AbrirCadastroFabricantes() override {}
    QString EscolherImagem() override { return imagem; }
    int pesquisas = 0;
    QString escolhido;
    QString escolhidoNome;
    QString imagem;
};

// Answers the questions of the customer's checks so that none of them stops a save: no supplier
// shares the document, no city lacks its municipal code, and the list of customers is confirmed.
class PortaChecagens : public IPortaCadClie {
public:
    void PMostraDados(const QString&) override {}
    void PTestaPermissao() override {}
    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PExecutaOpcao() override {}
    void Voltacons() override {}
    void PExclui() override {}
    void AbrirPesquisa(const QString&, const QString&) override {}
    QString FVerificaCPFCNPJFornecedor(const QString&) override { return {}; }
    void CodFornecExit() override {}
    void DefinirMascaraDocumento(bool) override {}
    bool FVerificaCidadeSemCodMunicipio(const QString&, int) override { return false; }
    bool PesquisarFornecedor(QString&, QString&) override { return false; }
    bool ConfirmarListaClientes(const QString&, const QList<QPair<QString, QString>>&) override { return true; }
};

// The save's link back to the form. It holds a reference, so the consultations object must outlive
// it.
class PortaGravacao : public IPortaGravacaoCliente {
public:
    explicit PortaGravacao(TDadosOftalmologicosCliente& Oft) : oft_(Oft) {}
    void MostrarStatus(int, const QString&) override {}
    // The one call with an effect: when the save clears the screen, the consultations in memory go
    // too. The inclusion test relies on this for its empty list at the end.
    void PLimpaConsultas() override { oft_.PLimpaDadosOftalmologicos(); }
    void PExecutaOpcao() override {}
    void PVoltaStatus() override {}
    void Fechar() override {}

private:
    TDadosOftalmologicosCliente& oft_;
};

// The previews asked for (the pages are drawn by the screens' tests).
class ImpressaoGravada : public IImpressaoDesenhada {
public:
    // Keeps the title and drops the drawing callback, so a test sees that a preview was requested
    // without rendering a page.
    void Visualizar(const QString& Titulo, const Desenho&) override { titulos << Titulo; }
    void Imprimir(const QString&, const Desenho&, const QString&, bool) override {}
    QStringList titulos;
};

class DadosOftalmologicos : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Dropped before the settings are written, so no parameter object from an earlier test
        // outlives the change made below.
        TParametrosBO::destruirInstancia();
        // These login values are global, and the optical print's companion reads its branch name
        // and system date from them.
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().NomeFilial = u"ÓTICA CENTRO"_s;
        ValoresLogin().DataMovimento = u"10/05/2026"_s;
        banco.executar("DELETE FROM NCLIENTE");
        banco.executar("UPDATE PARACAD SET CODCLIENTEEMP = 'N', USARLOG = 'N', USARINTEG = 'N'");
        // The stored code has five digits with leading zeros; the manufacturer test types "12" and
        // expects this row.
        banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', 'LENTES BOAS')");
        // Created after the rows and login values are in place, with references to the view, state
        // and port declared before it in the fixture.
        oft = std::make_unique<TDadosOftalmologicosCliente>(visao, estado, porta, cn.get());
        visao.DefinirTexto(u"Nome"_s, u"MARIA DA SILVA"_s);
    }
    void TearDown() override
    {
        // Released before the base class tears down, because it was given a raw pointer to the
        // connection.
        oft.reset();
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    void cliente(const char* Codigo)
    {
        // The marker %1 appears twice and one arg call fills both, so code 00000042 gets the name
        // "CLIENTE 00000042".
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, CGCCPF) "
                       u"VALUES ('%1', 'CLIENTE %1', 'S', 'N', '11144477735')"_s.arg(QLatin1String(Codigo)));
    }
    void consultaGravada(const char* Codigo, const char* Data, const char* Paciente)
    {
        // Doctor, far sphere -1.5 and prism type 2 are fixed, and tests check them by value. Data
        // is written in ISO order, while the screen uses day/month/year: "2026-03-01" here is
        // "01/03/2026" on the tab.
        banco.executar(u"INSERT INTO CLIENTEOFTALMOLOGICO (CODCLIENTE, DATACONS, PACIENTE, MEDICO, LONGEODESF, "
                       u"TIPOPRISMA) VALUES ('%1', '%2', '%3', 'DR HOUSE', -1.5, 2)"_s.arg(
                           QLatin1String(Codigo), QLatin1String(Data), QLatin1String(Paciente)));
    }
    // A new consultation typed and saved on the tab.
    void incluir(const QString& Data, const QString& Paciente, const QString& Valor = u"80,00"_s)
    {
        // Starting a new consultation comes before the typing, in the order a user works on the
        // tab.
        oft->BtIncOftClick();
        visao.DefinirTexto(u"DataConsulta"_s, Data);
        visao.DefinirTexto(u"Paciente"_s, Paciente);
        // Typed in lower case on purpose: the grid is expected to show "DR BRUNO".
        visao.DefinirTexto(u"Medico"_s, u"dr bruno"_s);
        visao.DefinirTexto(u"Valor"_s, Valor);
        // Numbers are typed with a decimal comma, so a stored -2.25 proves that the text was
        // converted.
        visao.DefinirTexto(u"LongeODEsf"_s, u"-2,25"_s);
        visao.DefinirTexto(u"Prisma"_s, u"1,50"_s);
        // The type goes with a prism above zero, the condition under which the screen enables it.
        visao.DefinirTipoPrisma(3);
        oft->GravarOftClick();
    }
    // The grid's row of that patient made current.
    void selecionar(const QString& Paciente)
    {
        // Column 2 of a grid row is the patient, after date and doctor. If several rows match, the
        // last one wins; if none does, the current row stays as it was and the click is still
        // sent.
        for (int l = 0; l < visao.consultas.size(); ++l)
            if (visao.consultas[l].value(2) == Paciente)
                visao.linhaConsulta = l;
        oft->GridConsultasClick();
    }
    int conta(const QString& Sql) { return banco.valor(Sql).toInt(); }

    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    PortaOftalmologica porta;
    // Declared after the view, state and port it refers to, so it would also be destroyed before
    // them.
    std::unique_ptr<TDadosOftalmologicosCliente> oft;
};

}  // namespace

// Follows one consultation from the tab to the table: it waits in memory under a provisional code,
// and the customer's save writes it under the code just generated.
TEST_F(DadosOftalmologicos, ConsultaIncluidaFicaNaMemoriaEComOCadastroGanhaOCodigoNovo)
{
    PortaChecagens portaChecagens;
    PortaGravacao portaGravacao(*oft);
    TContatosCliente contatos(cn.get());
    TContasFiliaisCliente contas(cn.get());
    TChecagensCamposCliente campos(visao, estado, portaChecagens, cn.get());
    // Takes AmarracaoConfirmada from the field checks, so campos has to be built first.
    TChecagensRelacionadosCliente relacionados(visao, estado, portaChecagens, cn.get(), campos.AmarracaoConfirmada);
    contatos.SetOpcao(u"I"_s);
    // No customer in this test has this code, so there are no stored contacts to bring in.
    contatos.PMostraDadosContatos(u"ZZZZZZZZ"_s);
    // The save works with these collaborators together, and the consultations are the part this
    // test follows.
    TGravacaoCliente gravacao(visao, estado, portaGravacao, cn.get(),
                              {contatos, contas, campos, relacionados, oft.get()});
    DialogosRoteirizados dialogos;
    estado.Opcao = u"I"_s;
    oft->PMostraDadosOftalmologicos();
    incluir(u"03/04/2026"_s, u"joana"_s);
    // An assertion rather than an expectation, because a refused inclusion would leave nothing for
    // the checks below to examine.
    ASSERT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_THAT(visao.consultas, ElementsAre(QStringList{u"03/04/2026"_s, u"DR BRUNO"_s, u"JOANA"_s}));
    // Eight zeros stand in for the customer's code until the save provides one.
    EXPECT_EQ(oft->Consultas().value(0).value(u"CODCLIENTE"_s).toString(), u"00000000"_s);
    // Nothing written before the customer's OK.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTEOFTALMOLOGICO"_s), 0);

    TDadosCadClie d;
    d.Cliente = {{u"NOME"_s, u"MARIA DA SILVA"_s}, {u"CGCCPF"_s, u"11144477735"_s}, {u"ATIVO"_s, u"S"_s},
                 {u"CLIBLOQUEADO"_s, u"N"_s}};
    ASSERT_TRUE(gravacao.PInclui(d));
    // The code is generated by the save, so the test reads the highest one back instead of
    // assuming a value.
    const QString codigo = banco.valor(u"SELECT MAX(CODCLIENTE) FROM CLIENTE"_s).toString();
    ASSERT_FALSE(codigo.isEmpty());
    // No WHERE is needed: the table was empty before the save, so this row is the one just
    // written. Its code must now be the customer's instead of the zeros.
    EXPECT_EQ(banco.valor(u"SELECT CODCLIENTE FROM CLIENTEOFTALMOLOGICO"_s).toString(), codigo);
    EXPECT_EQ(banco.valor(u"SELECT PACIENTE FROM CLIENTEOFTALMOLOGICO"_s).toString(), u"JOANA"_s);
    // Typed as "-2,25"; the 80.0 below was typed as "80,00".
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT LONGEODESF FROM CLIENTEOFTALMOLOGICO"_s).toDouble(), -2.25);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALOR FROM CLIENTEOFTALMOLOGICO"_s).toDouble(), 80.0);
    EXPECT_EQ(banco.valor(u"SELECT TIPOPRISMA FROM CLIENTEOFTALMOLOGICO"_s).toInt(), 3);
    // The screen starts the next inclusion without them.
    EXPECT_THAT(oft->Consultas(), IsEmpty());
    EXPECT_THAT(visao.consultas, IsEmpty());
}

// The pair of date and patient identifies a consultation within a customer, and the comparison
// must work on normalized text.
TEST_F(DadosOftalmologicos, MesmaDataEPacienteRecusadosECamposEsvaziados)
{
    cliente("00000042");
    consultaGravada("00000042", "2026-03-01", "JOANA");
    visao.DefinirTexto(u"CodCliente"_s, u"00000042"_s);
    estado.Opcao = u"A"_s;
    oft->PMostraDadosOftalmologicos();
    DialogosRoteirizados dialogos;
    // The blanks and the lower case are part of the case: "  joana " must be trimmed and
    // upper-cased to equal the stored JOANA, and 01/03/2026 must equal the stored 2026-03-01.
    incluir(u"01/03/2026"_s, u"  joana "_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Já existe esta consulta cadastrada. Não sera possível recadastra-la."_s));
    EXPECT_EQ(oft->Consultas().size(), 1);
    // The refused entry carried "dr bruno", so finding DR HOUSE shows that the existing
    // consultation was not overwritten.
    EXPECT_EQ(oft->Consultas().value(0).value(u"MEDICO"_s).toString(), u"DR HOUSE"_s);
    EXPECT_EQ(visao.Texto(u"Paciente"_s), QString());
    EXPECT_EQ(visao.Texto(u"DataConsulta"_s), QString());
    // Another patient on the same day is a new consultation.
    dialogos.limpar();
    incluir(u"01/03/2026"_s, u"PEDRO"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(oft->Consultas().size(), 2);
}

TEST_F(DadosOftalmologicos, ChecagensDaGravacaoDaConsulta)
{
    struct Caso {
        const char* data;
        const char* paciente;
        const char* valor;
        const char* mensagem;
        const char* foco;
    };
    // Each row spoils one field and keeps the others valid, so the message names the check that
    // fired. 31/02/2026 has the right shape but is no real day, three blanks count as no patient,
    // and the texts must match to the last space.
    const Caso casos[] = {
        {"", "JOANA", "10,00", "Data da consulta não pode ficar em branco.", "DataConsulta"},
        {"31/02/2026", "JOANA", "10,00", "Data da consulta inválida.  ", "DataConsulta"},
        {"01/03/2026", "   ", "10,00", "Paciente não foi informado favor verificar.", "Paciente"},
        {"01/03/2026", "JOANA", "-1,00", "Valor da consulta não pode ser negativo.", "Valor"},
    };
    estado.Opcao = u"I"_s;
    oft->PMostraDadosOftalmologicos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A fresh script per case, so a message from the previous pass cannot satisfy this one.
        DialogosRoteirizados dialogos;
        incluir(QString::fromUtf8(c.data), QString::fromUtf8(c.paciente), QString::fromUtf8(c.valor));
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(visao.foco, QString::fromUtf8(c.foco));
        EXPECT_THAT(oft->Consultas(), IsEmpty());
        // The save button stays enabled after a refusal, so the user can correct the field and try
        // again.
        EXPECT_TRUE(visao.Habilitado(u"GravarOft"_s));
    }
}

// Compares the list in memory with the table after each step, since edits on the tab must not
// reach the table until the customer is saved.
TEST_F(DadosOftalmologicos, AlteracaoEExclusaoSoNaMemoriaAteOOkDoCliente)
{
    cliente("00000042");
    consultaGravada("00000042", "2026-03-01", "JOANA");
    consultaGravada("00000042", "2026-03-02", "PEDRO");
    visao.DefinirTexto(u"CodCliente"_s, u"00000042"_s);
    DialogosRoteirizados dialogos;

    // Idle: a click on the grid loads nothing, and changing asks for one.
    oft->PMostraDadosOftalmologicos();
    // estado.Opcao has not been set yet, which is what makes the screen idle here.
    selecionar(u"JOANA"_s);
    EXPECT_FALSE(oft->ConsultaSelecionada);
    EXPECT_EQ(visao.Texto(u"Medico"_s), QString());
    oft->BtAltOftClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Favor selecionar uma consulta antes de selecionar está opção."_s));

    dialogos.limpar();
    // In change mode the same click now loads the row into the fields.
    estado.Opcao = u"A"_s;
    selecionar(u"JOANA"_s);
    EXPECT_EQ(visao.Texto(u"Medico"_s), u"DR HOUSE"_s);
    // The stored -1.5 is shown with two decimals and a comma.
    EXPECT_EQ(visao.Texto(u"LongeODEsf"_s), u"-1,50"_s);
    EXPECT_EQ(visao.TipoPrisma(), 2);
    oft->BtAltOftClick();
    // Patient and date are what tell consultations apart, so a change keeps both closed and leaves
    // the other fields to edit.
    EXPECT_FALSE(visao.Habilitado(u"Paciente"_s));
    EXPECT_FALSE(visao.Habilitado(u"DataConsulta"_s));
    visao.DefinirTexto(u"Medico"_s, u"dra ana"_s);
    oft->GravarOftClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    selecionar(u"PEDRO"_s);
    // The answer is queued before the click because the question is asked during it.
    dialogos.responder(true);
    oft->BtExcOftClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão desta consulta?"_s));
    // With PEDRO removed, position 0 must be JOANA; the size is asserted first so that the next
    // line reads a real row.
    ASSERT_EQ(oft->Consultas().size(), 1);
    EXPECT_EQ(oft->Consultas().value(0).value(u"MEDICO"_s).toString(), u"DRA ANA"_s);
    // The stored rows are untouched until the customer's OK: leaving without
    // it and reading them again brings both back.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTEOFTALMOLOGICO WHERE MEDICO = 'DR HOUSE'"_s), 2);
    oft->PMostraDadosOftalmologicos();
    EXPECT_EQ(oft->Consultas().size(), 2);

    // With the OK, the change and the deletion are written.
    selecionar(u"PEDRO"_s);
    dialogos.responder(true);
    oft->BtExcOftClick();
    // The write runs inside a transaction opened by the caller, as it does in the customer's save.
    cn->ExecutarEmTransacao([&] { oft->PGravaClienteOftalmologico(u"00000042"_s); });
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTEOFTALMOLOGICO"_s), 1);
    EXPECT_EQ(banco.valor(u"SELECT PACIENTE FROM CLIENTEOFTALMOLOGICO"_s).toString(), u"JOANA"_s);
}

// In these calls true means the far-vision manufacturer and false the near-vision one.
TEST_F(DadosOftalmologicos, CodigoDoFabricante)
{
    estado.Opcao = u"I"_s;
    oft->BtIncOftClick();
    // Key 13 is Enter, so the exit below counts as leaving the field with that key.
    estado.UltimaTecla = 13;
    DialogosRoteirizados dialogos;

    // "12" is looked up as "00012"; on to the near vision.
    visao.DefinirTexto(u"LongeCodFabric"_s, u"12"_s);
    oft->CodFabricExit(true);
    EXPECT_EQ(visao.Texto(u"LongeCodFabric"_s), u"00012"_s);
    EXPECT_EQ(visao.Texto(u"LongeNomeFabric"_s), u"LENTES BOAS"_s);
    // Starting the inclusion and then leaving the far code ask for these two tabs in this order.
    EXPECT_THAT(visao.abasOftalmologicas, ElementsAre(u"Consulta"_s, u"Perto"_s));
    EXPECT_EQ(visao.foco, u"PertoODEsf"_s);

    // Unknown: refused and emptied.
    visao.DefinirTexto(u"PertoCodFabric"_s, u"999"_s);
    EXPECT_FALSE(oft->FVerificaFabricante(false));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fabricante não cadastrado."_s));
    EXPECT_EQ(visao.Texto(u"PertoCodFabric"_s), QString());
    EXPECT_EQ(visao.foco, u"PertoCodFabric"_s);

    // Empty: the search runs, and its choice is copied.
    dialogos.limpar();
    // What the search port will hand back, as if the user had picked this manufacturer.
    porta.escolhido = u"00012"_s;
    porta.escolhidoNome = u"LENTES BOAS"_s;
    // The result is false even though the search filled the code, so a caller cannot take false to
    // mean that the field is empty.
    EXPECT_FALSE(oft->FVerificaFabricante(false));
    EXPECT_EQ(porta.pesquisas, 1);
    EXPECT_EQ(visao.Texto(u"PertoCodFabric"_s), u"00012"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Empty while the customer's OK has the focus: the warning instead.
    visao.DefinirTexto(u"PertoCodFabric"_s, QString());
    // The focus decides between search and warning: on the customer's OK the user is saving, so no
    // search opens and the count below stays at 1.
    visao.Focar(u"BtOk"_s);
    EXPECT_FALSE(oft->FVerificaFabricante(false));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O fabricante não pode ficar em branco."_s));
    EXPECT_EQ(porta.pesquisas, 1);
    // The warning also brings the eye data tab forward, so that the field it speaks of is visible.
    EXPECT_EQ(visao.aba, u"Dados Oftalmológicos"_s);
}

TEST_F(DadosOftalmologicos, TipoDoPrismaSoComPrismaAcimaDeZero)
{
    estado.Opcao = u"I"_s;
    oft->BtIncOftClick();
    EXPECT_FALSE(visao.Habilitado(u"TipoPrisma"_s));
    // Zero, negative and empty must leave the type disabled as it was after the inclusion began;
    // 0,25 comes last and is the one that has to switch it on.
    for (const auto& [texto, habilitado] :
         {std::pair{u"0,00"_s, false}, std::pair{u"-1,00"_s, false}, std::pair{u""_s, false},
          std::pair{u"0,25"_s, true}}) {
        visao.DefinirTexto(u"Prisma"_s, texto);
        // The handler is called by hand after the text is set, in place of the field's own change
        // event.
        oft->PrismaChange();
        EXPECT_EQ(visao.Habilitado(u"TipoPrisma"_s), habilitado) << texto.toStdString();
    }
}

TEST_F(DadosOftalmologicos, ImpressaoDaConsultaSelecionada)
{
    cliente("00000042");
    consultaGravada("00000042", "2026-03-01", "JOANA");
    // With no WHERE, this must run before PEDRO's row is inserted. That way JOANA alone gets the
    // manufacturer and the prism base, and PEDRO serves below as the consultation without a
    // manufacturer.
    banco.executar("UPDATE CLIENTEOFTALMOLOGICO SET LONGELENTESFABRIC = '00012', LOD_BASEPRISMA = 1.25");
    consultaGravada("00000042", "2026-03-02", "PEDRO");
    visao.DefinirTexto(u"CodCliente"_s, u"00000042"_s);
    ImpressaoGravada impressao;
    // Replaces the registered print service for this scope. It is declared after impressao, so the
    // substitution ends before the object it points to is gone.
    Registro<IImpressaoDesenhada>::Substituicao registrada(&impressao);
    DialogosRoteirizados dialogos;
    oft->PMostraDadosOftalmologicos();

    oft->ImprimirOftClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não a dados para gerar esta impressão"_s));
    dialogos.limpar();
    // With a mode set, the complaint changes from having no data to having no consultation
    // selected.
    estado.Opcao = u"C"_s;
    oft->ImprimirOftClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Selecione a consulta a ser impressa."_s));
    EXPECT_THAT(impressao.titulos, IsEmpty());

    // A row whose patient no longer matches a consultation prints nothing.
    dialogos.limpar();
    selecionar(u"JOANA"_s);
    // Alters the grid's text but not the consultation in memory, so the look-up from row to
    // consultation finds no match.
    visao.consultas[visao.linhaConsulta][2] = u"JOANA M"_s;
    oft->ImprimirOftClick();
    EXPECT_THAT(impressao.titulos, IsEmpty());
    visao.consultas[visao.linhaConsulta][2] = u"JOANA"_s;
    oft->ImprimirOftClick();
    EXPECT_THAT(impressao.titulos, ElementsAre(u"ClienteOftalmologico"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The companion: names, prism type in words, branch, date; no
    // manufacturer leaves its name empty.
    TImpressaoOftalmologica dados(cn.get());
    // Position 0 is JOANA, dated a day before PEDRO, who is at position 1.
    const TDadosAdicionaisOftalmologicos joana = dados.DadosAdicionais(oft->Consultas().value(0));
    EXPECT_EQ(joana.FabricLonge, u"LENTES BOAS"_s);
    EXPECT_EQ(joana.FabricPerto, QString());
    // Stored as type 2 by consultaGravada and turned into a word for the print.
    EXPECT_EQ(joana.TipoPrisma, u"INFERIOR"_s);
    // Branch name and date come from the login values set in SetUp, not from the consultation.
    EXPECT_EQ(joana.Empresa, u"ÓTICA CENTRO"_s);
    EXPECT_EQ(joana.DataSistema, u"10/05/2026"_s);
    EXPECT_DOUBLE_EQ(joana.Lod_BasePrisma, 1.25);
    EXPECT_EQ(dados.DadosAdicionais(oft->Consultas().value(1)).FabricLonge, QString());
}

TEST_F(DadosOftalmologicos, LogoDaFilial)
{
    // Removes the folder and both images when the test ends.
    QTemporaryDir pasta;
    const auto imagem = [&](const char* Nome, const char* Formato) {
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::red);
        const QString caminho = pasta.filePath(QString::fromLatin1(Nome));
        // An expectation, because an assertion returns without a value and cannot be used in a
        // lambda that returns the path.
        EXPECT_TRUE(i.save(caminho, Formato));
        return caminho;
    };
    const QString jpg = imagem("logo.jpg", "JPG");
    const QString png = imagem("logo.png", "PNG");
    DialogosRoteirizados dialogos;

    // A JPEG is stored as a bitmap.
    porta.imagem = jpg;
    oft->BtImagemClick();
    // No question yet: the branch has no logo to replace.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Imagem gravada com sucesso."_s));
    const QByteArray gravada = banco.valor(u"SELECT LOGOFILIAL FROM FILIAIS WHERE CODEMPRESA = '01'"_s).toByteArray();
    // "BM" is the signature at the start of a bitmap file, so the JPEG was converted rather than
    // copied.
    EXPECT_TRUE(gravada.startsWith("BM"));

    // A PNG is refused and the stored logo stays; declining the question
    // stops before the dialog.
    dialogos.limpar();
    // Agrees to replace the logo, so the refusal that follows comes from the image and not from
    // the answer.
    dialogos.responder(true);
    porta.imagem = png;
    oft->BtImagemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe uma imagem salva, deseja altera-la?"_s,
                                               u"Erro ao gravar a imagem no banco de dados."_s));
    EXPECT_EQ(banco.valor(u"SELECT LOGOFILIAL FROM FILIAIS WHERE CODEMPRESA = '01'"_s).toByteArray(), gravada);
    dialogos.limpar();
    dialogos.responder(false);
    // A JPEG was accepted above, so if the refusal of the question were ignored a success message
    // would appear here.
    porta.imagem = jpg;
    oft->BtImagemClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe uma imagem salva, deseja altera-la?"_s));
}

}  // namespace teste_registers_customers_dados_oftalmologicos_test
