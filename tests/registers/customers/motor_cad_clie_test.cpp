// The customer register's modes and controls without the window, on a real
// database: the idle state by level, the offline rules, the walk-in
// customer, the renewal date, the sale-type right, leaving a mode, the
// exchanges origin, the NF-e address group and the free fields.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/motor_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_motor_cad_clie_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// The checks' side of the form; the modes engine uses none of it.
class PortaChecagensFalsa : public IPortaCadClie {
public:
    // The void callbacks do nothing, so when the checks object calls back into the form, the state
    // being tested on the engine's side does not change.
    void PMostraDados(const QString&) override {}
    void PTestaPermissao() override {}
    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PExclui() override {}
    void PExecutaOpcao() override {}
    void Voltacons() override {}
    void AbrirPesquisa(const QString&, const QString&) override {}
    QString FVerificaCPFCNPJFornecedor(const QString&) override { return {}; }
    void CodFornecExit() override {}
    void DefinirMascaraDocumento(bool) override {}
    // The questions to the form answer false, as if nothing had been found or confirmed.
    bool FVerificaCidadeSemCodMunicipio(const QString&, int) override { return false; }
    bool PesquisarFornecedor(QString&, QString&) override { return false; }
    bool ConfirmarListaClientes(const QString&, const QList<QPair<QString, QString>>&) override { return false; }
};

// The modes engine's side of the form, recorded.
class PortaMotorFalsa : public IPortaMotorCadClie {
public:
    QString NivelAcesso() override { return nivel; }
    // `Painel` indexes a two-element array with no bounds check, so 0 and 1 are the valid values.
    // The tests read the mode's name from panel 0 and the hint from panel 1.
    QString Status(int Painel) override { return status[Painel]; }
    void DefinirStatus(int Painel, const QString& Texto, bool Negrito) override
    {
        status[Painel] = Texto;
        negrito[Painel] = Negrito;
    }
    void MontarGradeContatos(const QStringList& Titulos) override { titulos = Titulos; }
    void PermitirEdicaoContatos(bool Sim) override { contatosEditaveis = Sim; }
    // Kept as a set and not as a list of calls: the last request for a control wins, and repeating
    // one changes nothing.
    void DefinirSomenteLeitura(const QString& Controle, bool Sim) override
    {
        if (Sim)
            somenteLeitura.insert(Controle);
        else
            somenteLeitura.remove(Controle);
    }
    void RestaurarObservacao() override {}
    void PCarregaHistorico(const QString& CodCliente, const QString& Opcao) override
    {
        chamadas << u"PCarregaHistorico "_s + CodCliente + u' ' + Opcao;
    }
    void PLimpaHistorico() override {}
    void PMostraDados(const QString& CodCliente) override { chamadas << u"PMostraDados "_s + CodCliente; }
    void PExclui() override { chamadas << u"PExclui"_s; }
    void PHabilitaRotaTipoVenda(bool) override {}
    bool ContasFiliaisVisiveis() override { return false; }
    void FecharContasFiliais() override {}
    bool PesquisarCliente(QString& CodCliente) override
    {
        // The caller's code is overwritten even when `escolhido` is empty, which stands for a
        // search closed without a choice.
        CodCliente = escolhido;
        return !escolhido.isEmpty();
    }
    void FecharJanela() override { chamadas << u"FecharJanela"_s; }
    void DestacarRotulo(const QString& Controle) override { destacados << Controle; }
    void RemoverMascaraFone() override { mascaraFoneRemovida = true; }
    void DestacarStatus(bool Sim) override { statusDestacado = Sim; }
    bool IdentificarPorDigital(QString& CodCliente) override
    {
        // Counted before the answer is known, so a reading that matches nobody still shows up as
        // one attempt.
        ++identificacoes;
        CodCliente = digital;
        return !digital.isEmpty();
    }
    int identificacoes = 0;
    QString digital;
    bool statusDestacado = false;

    // In the rights table below, level 3 is the one with all five of the listed buttons enabled,
    // so a test that does not set a level runs with the widest rights.
    QString nivel = u"3"_s;
    QString status[2];
    bool negrito[2] = {false, false};
    QStringList titulos;
    bool contatosEditaveis = false;
    QSet<QString> somenteLeitura;
    QStringList chamadas;
    QString escolhido;
    QStringList destacados;
    bool mascaraFoneRemovida = false;
};

// GoogleTest builds a new fixture object for each test, so the view, the state and both doors
// start from their defaults. Inside one test they are shared by the looped cases, which is why
// several loops clear them by hand.
class MotorCadClie : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TSessao::get()->DefineFilial(u"01"_s);
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        // A fixed movement date keeps date expectations constant: 30 days after 10/01/2024 is
        // 09/02/2024, whatever day the tests run.
        ValoresLogin().DataMovimento = u"10/01/2024"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        // This machine is the integration's server unless a test says not.
        papelOffline("SERVIDOR");
    }
    void TearDown() override
    {
        // These instances are global and would outlive the test, carrying its parameters and
        // session into the next one, so they are dropped here before the base class finishes.
        TParametrosBO::destruirInstancia();
        TParceiroTributarioBO::destruirInstancia();
        TSessao::destruirInstancia();
        TesteComConexao::TearDown();
    }
    void parametros(const QString& Sql)
    {
        banco.executar(Sql);
        // Without this the parameters object already built could go on answering with the values
        // from before the statement.
        TParametrosBO::destruirInstancia();
    }
    void papelOffline(const char* Papel)
    {
        // Deleting first leaves a single row, so a test can call this again to replace the
        // "SERVIDOR" written by SetUp.
        banco.executar(u"DELETE FROM PARAWEB"_s);
        banco.executar(u"INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('%1')"_s.arg(QLatin1String(Papel)));
        TParametrosBO::destruirInstancia();
    }
    // `Linhas` goes under the section heading as it stands, so each option needs its own line
    // break. An empty string writes the heading alone, which is how a case runs without the
    // option.
    void instalacao(const QString& Linhas)
    {
        banco.pasta().escrever(u"MovantaInstalacao.ini"_s, u"[Instalacao]\n"_s + Linhas);
    }
    // A control counts as enabled unless the view lists it as disabled. One that the engine has
    // not touched therefore reads as enabled, and so does a misspelt name.
    bool habilitado(const char* Controle) const { return !visao.desabilitados.contains(QLatin1String(Controle)); }

    // The view, state and doors live in this base fixture so that they outlast the engine and the
    // checks, which the derived fixture builds on top of them.
    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    PortaChecagensFalsa portaChecagens;
    PortaMotorFalsa porta;
};

// The engine and the checks on the test's connection.
class MotorCadClieBanco : public MotorCadClie {
protected:
    void SetUp() override
    {
        MotorCadClie::SetUp();
        // The checks come first because the engine is handed a reference to them on the next line.
        // Both take the raw connection pointer, so the base SetUp must have run before.
        camposBanco = std::make_unique<TChecagensCamposCliente>(visao, estado, portaChecagens, cn.get());
        motorBanco = std::make_unique<TMotorCadClie>(visao, estado, porta, *camposBanco, cn.get());
    }
    void TearDown() override
    {
        // Taken down in reverse: the engine before the checks it refers to, and both before the
        // base TearDown drops the singletons and ends with the connection's own cleanup.
        motorBanco.reset();
        camposBanco.reset();
        MotorCadClie::TearDown();
    }
    TMotorCadClie& m() { return *motorBanco; }
    // Opens the form as a window would, creation first and activation second. It can be called
    // again on the same engine, as the looped cases do.
    TMotorCadClie& abre()
    {
        m().FormCreate();
        m().FormActivate();
        return m();
    }

    std::unique_ptr<TChecagensCamposCliente> camposBanco;
    std::unique_ptr<TMotorCadClie> motorBanco;
};

// --- Rights -------------------------------------------------------------------

TEST_F(MotorCadClieBanco, BotoesDoEstadoOciosoPeloNivel)
{
    struct Caso {
        const char* nivel;
        bool bloqNivel2;
        bool inc, alt, exc, cons, lista;
        const char* foco;
    };
    // A higher number does not mean more rights: level 4 may include but neither alter nor delete,
    // while level 3 does all three. The two rows for level 2 differ just in BtAlt, which the
    // installation option takes away. Focus goes to BtInc, or to BtCons when inclusion is closed.
    const Caso casos[] = {
        {"4", false, true, false, false, true, true, "BtInc"},
        {"3", false, true, true, true, true, true, "BtInc"},
        {"2", false, true, true, false, true, true, "BtInc"},
        {"2", true, true, false, false, true, true, "BtInc"},
        {"1", false, false, false, false, true, false, "BtCons"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nivel + std::string(caso.bloqNivel2 ? " BloqAltCliNivel2" : ""));
        // Written before abre() so that creation and activation already run with the option in
        // place.
        instalacao(caso.bloqNivel2 ? u"BloqAltCliNivel2=S\n"_s : QString());
        porta.nivel = QString::fromLatin1(caso.nivel);
        abre();
        // Granted by hand after opening, so that what is left to decide BtLista is the level: it
        // is on for 4, 3 and 2 and still off for 1.
        m().PermiteListar = true;
        m().HabilitaOpcao();
        EXPECT_EQ(habilitado("BtInc"), caso.inc);
        EXPECT_EQ(habilitado("BtAlt"), caso.alt);
        EXPECT_EQ(habilitado("BtExc"), caso.exc);
        EXPECT_EQ(habilitado("BtCons"), caso.cons);
        EXPECT_TRUE(habilitado("BtPesq"));
        EXPECT_EQ(habilitado("BtLista"), caso.lista);
        EXPECT_EQ(visao.foco, QLatin1String(caso.foco));
        EXPECT_FALSE(habilitado("BtOk"));
        EXPECT_FALSE(habilitado("BtCancelar"));
        // A shown customer: level 2 with the option still cannot alter.
        visao.desabilitados.clear();
        // The disabled set was emptied just above, so BtAlt can be off here only if this call
        // turned it off.
        m().PTestaPermissao();
        if (QLatin1String(caso.nivel) == "2"_L1) {
            EXPECT_EQ(habilitado("BtAlt"), !caso.bloqNivel2);
        }
    }
}

// The machine stops being the server here, and CODCLIENTEEMP then decides between two sets of
// rules: "M" closes inclusion, alteration and exclusion, while "S" leaves the first two open and
// makes exclusion depend on the customer's code.
TEST_F(MotorCadClieBanco, IntegracaoOfflineForaDoServidor)
{
    papelOffline("CLIENTE");
    struct Caso {
        const char* codClienteEmp;
        const char* codigo;
        bool incluiEAltera;  // at idle
        bool exclui;         // the shown customer
        const char* aviso;   // choosing Exclusão for it
    };
    // The last two rows differ in the first two digits of the code. With branch 01 logged in,
    // 02000012 is refused as another branch's customer and 01000012 may be deleted.
    const Caso casos[] = {
        {"M", "00000012", false, false,
         "Não é possível excluir este cliente pois existe integração offline e o mesmo só poderá ser excluído no "
         "servidor."},
        {"S", "02000012", true, false, "Não é possível excluir este cliente pois o mesmo não pertence a esta filial."},
        {"S", "01000012", true, true, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        parametros(u"UPDATE PARACAD SET CODCLIENTEEMP = '%1'"_s.arg(QLatin1String(caso.codClienteEmp)));
        // The view is shared by the cases, so buttons switched off by the previous one must not
        // count against this one.
        visao.desabilitados.clear();
        abre();
        EXPECT_EQ(habilitado("BtInc"), caso.incluiEAltera);
        EXPECT_EQ(habilitado("BtAlt"), caso.incluiEAltera);
        EXPECT_TRUE(habilitado("BtCons"));
        if (!caso.incluiEAltera) {
            EXPECT_EQ(visao.foco, u"BtCons"_s);
        }

        // The customer shown in a consultation.
        estado.Opcao = u"C"_s;
        visao.textos[u"CodCliente"_s] = QLatin1String(caso.codigo);
        m().PTestaPermissao();
        EXPECT_EQ(habilitado("BtExc"), caso.exclui);

        // Built anew in each pass, so `textos()` holds the messages of this case alone.
        DialogosRoteirizados dialogos;
        estado.Opcao = u"E"_s;
        // The same method that quietly disables BtExc during a consultation answers with a message
        // once the mode is "E", and empties the mode when the deletion is refused.
        m().PTestaPermissao();
        if (*caso.aviso) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.aviso)));
            EXPECT_TRUE(estado.Opcao.isEmpty());  // back to idle
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(estado.Opcao, u"E"_s);
        }
        // The permitted case ends still in "E", so the mode is emptied here and no case hands one
        // on to the next.
        estado.Opcao.clear();
    }
}

// --- Creation and activation --------------------------------------------------

TEST_F(MotorCadClieBanco, ClienteAvulsoCriadoUmaVez)
{
    // Removing the row first makes the first FormCreate insert it, while the second has to notice
    // that it is already there.
    banco.executar(u"DELETE FROM CLIENTE WHERE CODCLIENTE = '00000000'"_s);
    m().FormCreate();
    m().FormCreate();
    // Stored for every workstation, not only in this attachment.
    const auto outra = banco.novaConexao();
    EXPECT_EQ(db::PrimeiroValor(outra.get(), u"SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000000'"_s).toInt(), 1);
    // One comparison covers six columns. In SQL, joining with a NULL gives NULL, so a column left
    // unfilled fails the test as well.
    EXPECT_EQ(db::PrimeiroValor(cn.get(), u"SELECT NOME || '/' || NOMEFANTASIA || '/' || ENDERECO || '/' || BAIRRO || "
                                          u"'/' || ESTADO || '/' || PESSOA_FJ FROM CLIENTE WHERE CODCLIENTE = "
                                          u"'00000000'"_s)
                  .toString(),
              u"CLIENTE AVULSO/CLIENTE AVULSO/RUA/BAIRRO/MG/F"_s);
}

TEST_F(MotorCadClieBanco, CampoLivreSemLegendaNuncaAparece)
{
    // Field 3 holds an empty string and the others after field 1 hold NULL, so both ways of having
    // no caption are present in the row.
    parametros(u"UPDATE PARACAD SET CAMPOLIVRECLIE1 = 'Profissão', CAMPOLIVRECLIE2 = NULL, CAMPOLIVRECLIE3 = '', "
               u"CAMPOLIVRECLIE4 = NULL, CAMPOLIVRECLIE5 = NULL, CAMPOLIVRECLIE6 = NULL, CAMPOLIVRECLIE7 = NULL, "
               u"CAMPOLIVRECLIE8 = NULL, CAMPOLIVRECLIE9 = NULL, CAMPOLIVRECLIE10 = NULL"_s);
    abre();
    EXPECT_EQ(visao.textos.value(u"CampoLivre1"_s), u"Profissão"_s);
    EXPECT_TRUE(visao.Visivel(u"EdCampoLivre1"_s));
    EXPECT_FALSE(visao.Visivel(u"EdCampoLivre3"_s));
    EXPECT_FALSE(visao.Visivel(u"CampoLivre3"_s));
    EXPECT_TRUE(visao.Visivel(u"CampPes"_s));
    // Back from the search list it stays hidden.
    m().PCamposNaoVisiveis();
    // Showing the form's fields again in bulk would also bring back the ones without a caption,
    // unless this method checks the captions itself.
    m().PCamposVisiveis();
    EXPECT_FALSE(visao.Visivel(u"EdCampoLivre3"_s));
    EXPECT_FALSE(visao.Visivel(u"CampoLivre3"_s));

    // Without any caption the personal tab goes too.
    parametros(u"UPDATE PARACAD SET CAMPOLIVRECLIE1 = NULL"_s);
    // Activation alone picks up the changed captions; the form is not created again.
    m().FormActivate();
    EXPECT_FALSE(visao.Visivel(u"CampPes"_s));
}

// Two things depend on the document flags: the NF-e address fields, which open when one of the
// three flags is on, and the contacts grid, which has a tenth column for UtilizaNFeNFSe alone.
TEST_F(MotorCadClieBanco, GrupoEnderecoNFeEGradeDeContatos)
{
    banco.executar(u"UPDATE PARANF SET UTILIZAREDF = 'S'"_s);
    // Both the REDF setting and the branch's state are put in place before abre(), because the
    // flag and the group's caption are checked right after opening.
    banco.executar(u"UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'"_s);
    abre();
    EXPECT_TRUE(m().UtilizaREDF);
    EXPECT_EQ(visao.textos.value(u"grpEnderecoNfe"_s), u"Endereço Nota Fiscal Eletrônica/REDF"_s);

    struct Caso {
        bool nfe, nfce, redf;
        bool habilitado;
        int colunas;
    };
    const Caso casos[] = {
        {false, false, false, false, 9},
        {true, false, false, true, 10},
        {false, true, false, true, 9},
        {false, false, true, true, 9},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.colunas);
        m().UtilizaNFeNFSe = caso.nfe;
        m().UtilizaNFCe = caso.nfce;
        m().UtilizaREDF = caso.redf;
        for (const char* opcao : {"I", "A", "C", "E"}) {
            // Going back to idle between modes makes each one open the fields by itself, not
            // inherit them from the mode before.
            m().PVoltaStatus();
            // A customer is marked as chosen for alteration alone. In "E" a chosen customer would
            // pass straight to the deletion, as the test of fields by mode shows.
            camposBanco->ClienteSelecionado = QLatin1String(opcao) == "A"_L1;
            estado.Opcao = QLatin1String(opcao);
            m().PExecutaOpcao();
            EXPECT_EQ(habilitado("EnderecoNfe"), caso.habilitado) << opcao;
            EXPECT_EQ(habilitado("edtCepNfe"), caso.habilitado) << opcao;
        }
        EXPECT_EQ(porta.titulos.size(), caso.colunas);
    }
    // The order is part of the check: ElementsAre compares position by position, and the sending
    // options follow the contact's own data.
    EXPECT_THAT(TMotorCadClie::TitulosContatos(true),
                ElementsAre(u"Nome Contato"_s, u"Telefone"_s, u"e-mail"_s, u"Departamento"_s, u"Fax"_s,
                            u"Enviar Nfe"_s, u"Enviar Orçamento"_s, u"Enviar PDV/Pré-Venda"_s, u"Enviar Boleto"_s,
                            u"Enviar O.S."_s));
}

// --- Modes ----------------------------------------------------------------------

TEST_F(MotorCadClieBanco, RenovacaoNaInclusaoENaAlteracao)
{
    // From 10/01/2024, 21 days reach 31/01 and the other 9 reach 09/02/2024, the date expected
    // below. Since the setting produced it, the user cannot edit it during an inclusion.
    parametros(u"UPDATE PARATLM SET VALIDADECADASTRO = 30"_s);
    abre();
    m().BtIncClick();
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_EQ(visao.textos.value(u"Dt_ValCad"_s), u"09/02/2024"_s);
    EXPECT_FALSE(habilitado("Dt_ValCad"));
    EXPECT_EQ(visao.textos.value(u"Dt_Cadastro"_s), u"10/01/2024"_s);
    EXPECT_EQ(porta.status[0], u"Inclusão"_s);

    // In alteration only a date still to come stays locked.
    struct Caso {
        const char* renovar;
        bool editavel;
    };
    // Compared with the movement date 10/01/2024, 11/01 is still to come and stays locked. The
    // same day, a past day and an empty date can be edited.
    const Caso casos[] = {{"11/01/2024", false}, {"10/01/2024", true}, {"05/01/2024", true}, {"", true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.renovar);
        m().PVoltaStatus();
        // No search runs in this test, so the flag and the date are set by hand, as if a customer
        // were already on the screen when BtAlt is clicked.
        camposBanco->ClienteSelecionado = true;
        visao.textos[u"Dt_ValCad"_s] = QLatin1String(caso.renovar);
        m().BtAltClick();
        EXPECT_EQ(estado.Opcao, u"A"_s);
        EXPECT_EQ(habilitado("Dt_ValCad"), caso.editavel);
        EXPECT_FALSE(habilitado("CodCliente"));
    }
    // Without the setting the proposed date is the user's.
    parametros(u"UPDATE PARATLM SET VALIDADECADASTRO = 0"_s);
    m().PVoltaStatus();
    m().BtIncClick();
    EXPECT_TRUE(visao.textos.value(u"Dt_ValCad"_s).isEmpty());
    EXPECT_TRUE(habilitado("Dt_ValCad"));
}

TEST_F(MotorCadClieBanco, TipoDeVendaNaAlteracaoSoComPermissao)
{
    abre();
    struct Caso {
        const char* opcao;
        bool permite;
        bool selecionado;
        bool habilitado;
    };
    // The right matters for an existing customer only: an inclusion opens the sale type even
    // without it, while an alteration needs it.
    const Caso casos[] = {
        {"I", false, false, true},
        {"A", false, true, false},
        {"A", true, true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.opcao + std::string(caso.permite ? " permite" : ""));
        m().PVoltaStatus();
        m().PermiteAlterarTipoVenda = caso.permite;
        camposBanco->ClienteSelecionado = caso.selecionado;
        if (QLatin1String(caso.opcao) == "I"_L1)
            m().BtIncClick();
        else
            m().BtAltClick();
        // The label, the code and the description are checked together, so that none of them is
        // left enabled beside a locked one.
        for (const char* c : {"lbTVenda", "CodTVenda", "MostraTVenda"})
            EXPECT_EQ(habilitado(c), caso.habilitado) << c;
    }
    // A field opened later by a find-by field keeps the rule.
    m().PVoltaStatus();
    m().PermiteAlterarTipoVenda = false;
    m().BtAltClick();
    estado.Opcao = u"A"_s;
    // This method opens the fields in bulk, so it has to apply the sale-type rule itself;
    // otherwise a second call would undo the lock set when the alteration began.
    m().PCamposEnabled();
    EXPECT_FALSE(habilitado("CodTVenda"));
    // Level 1 never gets the right.
    porta.nivel = u"1"_s;
    m().FormActivate();
    EXPECT_FALSE(m().PermiteAlterarTipoVenda);
}

TEST_F(MotorCadClieBanco, CancelarEFecharPerguntamNaInclusaoENaAlteracao)
{
    struct Caso {
        const char* opcao;
        const char* foco;
        int resposta;  // -1 no question
        bool volta;
    };
    // The question depends on the mode and on the focused control. An inclusion cancelled from
    // BtOk ends without asking, from Nome it asks first, and a consultation ends without asking.
    const Caso casos[] = {
        {"I", "BtOk", -1, true},  {"I", "Nome", 0, false}, {"I", "Nome", 1, true},
        {"A", "Nome", 0, false},  {"C", "Nome", -1, true},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.opcao + std::string(" ") + caso.foco);
        DialogosRoteirizados dialogos;
        // An answer is scripted just for the cases that expect a question, and the count below
        // confirms whether one was asked.
        if (caso.resposta >= 0)
            dialogos.responder(caso.resposta == 1);
        estado.Opcao = QLatin1String(caso.opcao);
        // Focus is set before the click because BtCancelarClick takes it into account when
        // deciding whether to ask.
        visao.Focar(QLatin1String(caso.foco));
        m().BtCancelarClick();
        EXPECT_EQ(dialogos.textos().size(), caso.resposta >= 0 ? 1 : 0);
        if (caso.resposta >= 0) {
            EXPECT_EQ(dialogos.textos().first(), u"Deseja realmente abortar esta operação?"_s);
        }
        // An empty mode means idle. After a No the mode is still there and the operation goes on.
        EXPECT_EQ(estado.Opcao.isEmpty(), caso.volta);
    }
    // Closing during an inclusion: No keeps the window and the typed data.
    DialogosRoteirizados dialogos;
    dialogos.responder(false);
    estado.Opcao = u"I"_s;
    visao.textos[u"Nome"_s] = u"MARIA"_s;
    // Returning false is what keeps the window open, so a No here must leave both the typed name
    // and the mode as they were.
    EXPECT_FALSE(m().FormCloseQuery());
    EXPECT_EQ(visao.textos.value(u"Nome"_s), u"MARIA"_s);
    EXPECT_EQ(estado.Opcao, u"I"_s);
}

TEST_F(MotorCadClieBanco, OrigemOSIncluiLogoECancelarFecha)
{
    abre();
    // The origin must be set before FormShow, which reads it and starts the inclusion without a
    // click on BtInc.
    m().OrigemChamada = u"OS"_s;
    m().FormShow();
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_FALSE(visao.Visivel(u"GridCliente"_s));  // the search list starts hidden
    // With BtOk focused the inclusion is cancelled without a question, so no dialog has to be
    // scripted here.
    visao.Focar(u"BtOk"_s);
    m().BtCancelarClick();
    // For this origin, cancelling asks the window to close as well as returning to idle. The mode
    // is already empty by then, so FormCloseQuery lets it go.
    EXPECT_THAT(porta.chamadas, ElementsAre(u"FecharJanela"_s));
    EXPECT_TRUE(estado.Opcao.isEmpty());
    EXPECT_TRUE(m().FormCloseQuery());
    EXPECT_TRUE(m().OrigemChamada.isEmpty());  // the exchanges screen gets no code
}

TEST_F(MotorCadClieBanco, CamposPorModoEAbas)
{
    // With this setting a new customer starts with CliBloqueado at "S", and the field is closed so
    // that whoever registers the customer cannot lift the block.
    parametros(u"UPDATE PARACAD SET BLOQCLIAOCADASTRAR = 'S'"_s);
    abre();
    m().BtIncClick();
    EXPECT_FALSE(porta.mascaraFoneRemovida);  // only an inclusion keeps the phone's mask
    EXPECT_EQ(visao.textos.value(u"CliBloqueado"_s), u"S"_s);
    EXPECT_FALSE(habilitado("CliBloqueado"));
    EXPECT_FALSE(habilitado("Desativado"));
    EXPECT_FALSE(habilitado("CodCliente"));
    EXPECT_TRUE(habilitado("Nome"));
    EXPECT_TRUE(porta.contatosEditaveis);
    EXPECT_EQ(visao.foco, u"CGCCPF"_s);
    m().AbaEnter(u"Dados Iniciais"_s);
    EXPECT_EQ(porta.status[1], u"*** Para procurar o endereço pelo CEP - Tecle F9 ***"_s);
    EXPECT_TRUE(porta.negrito[1]);
    // The history tab outside "A", "C" and "P" goes back to the first tab.
    visao.aba = u"Histórico"_s;
    m().PageClienteChange(u"Histórico"_s);
    EXPECT_EQ(visao.aba, u"Dados Iniciais"_s);
    // No call at all shows that the refused tab did not load a history before going back.
    EXPECT_THAT(porta.chamadas, IsEmpty());

    // A consultation: fields closed, the remark readable, the history loads.
    m().PVoltaStatus();
    EXPECT_FALSE(habilitado("Nome"));
    EXPECT_FALSE(porta.contatosEditaveis);
    estado.Opcao = u"C"_s;
    m().PExecutaOpcao();
    EXPECT_EQ(porta.status[0], u"Consulta"_s);
    EXPECT_TRUE(porta.mascaraFoneRemovida);
    EXPECT_EQ(porta.status[1], u"Para procurar pelo CNPJ/CPF tecle F7"_s);
    EXPECT_TRUE(habilitado("CodCliente"));
    // Starting the consultation sets this flag on the checks object and not on the engine: the two
    // share it, and CGCCPFEnter changes its hint according to it.
    EXPECT_TRUE(camposBanco->BuscaPorCNPJCPF);
    visao.textos[u"CodCliente"_s] = u"00000000"_s;
    visao.textos[u"Nome"_s] = u"CLIENTE AVULSO"_s;
    // Builds the heading from the code and the name that the view holds at that moment, so both
    // are filled in before the call.
    m().PNomeCliente();
    EXPECT_EQ(visao.textos.value(u"PNomeCliente"_s), u"00000000 - CLIENTE AVULSO"_s);
    visao.aba = u"Histórico"_s;
    m().PageClienteChange(u"Histórico"_s);
    EXPECT_THAT(porta.chamadas, ElementsAre(u"PCarregaHistorico 00000000 C"_s));
    EXPECT_TRUE(porta.status[1].isEmpty());

    // Exclusion of a chosen customer hands over to the deletion.
    camposBanco->ClienteSelecionado = true;
    estado.Opcao = u"E"_s;
    m().PExecutaOpcao();
    // Only the last call is compared because the history load from the consultation is still in
    // the list.
    EXPECT_EQ(porta.chamadas.last(), u"PExclui"_s);
}

TEST_F(MotorCadClieBanco, CopiaDeOutroClienteComecaInclusao)
{
    abre();
    // This is what the fake search returns. Left empty, it would mean that the user gave up
    // choosing.
    porta.escolhido = u"00000000"_s;
    m().PCopiaDadosCliente();
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_THAT(porta.chamadas, ElementsAre(u"PMostraDados 00000000"_s));
    // These four identify the source customer, so the copy must start without them. The code in
    // particular belongs to a record that already exists.
    for (const char* c : {"Nome", "NomeFantasia", "CGCCPF", "CodCliente"})
        EXPECT_TRUE(visao.textos.value(QLatin1String(c)).isEmpty()) << c;
    EXPECT_TRUE(habilitado("CodCidade"));
}

TEST_F(MotorCadClieBanco, CnpjSoLeituraParaClienteComMovimento)
{
    parametros(u"UPDATE PARACAD SET BLOQALTCNPJCPFCLIENTE = 1"_s);
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('01000007', 'COM CREDITO', "
                   u"'111.444.777-35')"_s);
    // This credit entry is the movement that locks the number of customer 01000007; the test adds
    // none for 00000000.
    banco.executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                   u"TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM, VALORMOVIMENTO) VALUES ('01', '99', "
                   u"'000001', '01000007', 'M', '51', '00000010', '01', 1)"_s);
    abre();
    struct Caso {
        const char* codigo;
        const char* cgccpf;
        bool somenteLeitura;
    };
    // Locking takes both a movement and a number already on the screen. The second row lacks the
    // number and the third lacks the movement, so in both the field can be typed in.
    const Caso casos[] = {
        {"01000007", "111.444.777-35", true},
        {"01000007", "", false},  // no number stored yet: it may be typed
        {"00000000", "111.444.777-35", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo + std::string(" ") + caso.cgccpf);
        estado.Opcao = u"A"_s;
        visao.textos[u"CodCliente"_s] = QLatin1String(caso.codigo);
        visao.textos[u"CGCCPF"_s] = QLatin1String(caso.cgccpf);
        m().PCamposEnabled();
        EXPECT_EQ(porta.somenteLeitura.contains(u"CGCCPF"_s), caso.somenteLeitura);
        // Read-only is not the same as disabled: the field still takes the focus, which is what
        // gives CGCCPFEnter the chance to explain the lock.
        EXPECT_TRUE(habilitado("CGCCPF"));
        // Entering the number says why it cannot change; leaving it puts
        // the status bar back.
        porta.status[1] = u"Alteração"_s;
        m().CGCCPFEnter();
        EXPECT_EQ(porta.statusDestacado, caso.somenteLeitura);
        EXPECT_EQ(porta.status[1].startsWith(u"O CNPJ/CPF não pode ser alterado, pois exitem movimentações"_s),
                  caso.somenteLeitura);
        // Leaving must give back the text that was there on entering, and must also work when the
        // field was not locked and the text had not changed.
        m().CGCCPFSaida();
        EXPECT_FALSE(porta.statusDestacado);
        EXPECT_EQ(porta.status[1], u"Alteração"_s);
    }
    m().PCamposNaoEnabled();
    EXPECT_FALSE(porta.somenteLeitura.contains(u"CGCCPF"_s));
    // A consultation looking a customer up by its number asks for it.
    estado.Opcao = u"C"_s;
    camposBanco->BuscaPorCNPJCPF = true;
    m().CGCCPFEnter();
    EXPECT_EQ(porta.status[1], u"Informe o CNPJ/CPF."_s);
}

TEST_F(MotorCadClieBanco, ConsultaPorDigitalQuandoAConfiguracaoPede)
{
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('01000007', 'PELA DIGITAL')"_s);
    abre();
    struct Caso {
        const char* bio;
        const char* digital;
        int identificacoes;
        const char* codigo;
    };
    // With "N" the reader is not used even though a match is ready. With "S" and no match there is
    // one attempt and no code, and with a match the code is filled in.
    const Caso casos[] = {{"N", "01000007", 0, ""}, {"S", "", 1, ""}, {"S", "01000007", 1, "01000007"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.bio) + " " + c.digital);
        parametros(u"UPDATE PARATLM SET BIOCONSULTACADCLI = '%1'"_s.arg(QLatin1String(c.bio)));
        TParametrosBO::destruirInstancia();
        porta.identificacoes = 0;
        porta.digital = QLatin1String(c.digital);
        // The code found in one case must not be taken for the result of the next.
        visao.textos[u"CodCliente"_s].clear();
        m().BtConsClick();
        // The consultation begins in each of the three cases, so a failed reading still leaves the
        // user able to look for the customer by hand.
        EXPECT_EQ(estado.Opcao, u"C"_s);
        EXPECT_EQ(porta.identificacoes, c.identificacoes);
        // Only the eight characters of the code are compared. An empty expectation stays strict,
        // since the left part of a text is empty only when the text is.
        EXPECT_EQ(visao.textos[u"CodCliente"_s].left(8), QLatin1String(c.codigo));
        if (*c.codigo) {
            // The engine leaves the Enter key's code as the last key, as if the user had typed the
            // customer's code and confirmed it.
            EXPECT_EQ(estado.UltimaTecla, 13);
        }
    }
}

// The group depends on two settings kept in different tables, and FormCreate decides whether it
// shows, so the form must be created again after they change.
TEST_F(MotorCadClieBanco, GrupoDaPrevendaSoSemPafEComDavCalculandoImpostos)
{
    abre();
    EXPECT_FALSE(visao.Visivel(u"grpTPOPadraoPrevenda"_s));
    // UPDATE OR INSERT with MATCHING changes the branch's row when there is one and adds it when
    // there is not, so the test does not depend on what the database already holds.
    banco.executar(u"UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', "
                   u"'UTILIZADAV', 'I', 1) MATCHING (ID_CODEMPRESA, ID_DESCRICAO)"_s);
    banco.executar(u"UPDATE OR INSERT INTO PARAMDAV (CODEMPRESA, USACALCULOIMPOSTOSNAPREVENDA) VALUES ('01', 1) "
                   u"MATCHING (CODEMPRESA)"_s);
    // These statements went straight to the database and not through parametros(), so the old
    // parameters object has to be dropped by hand.
    TParametrosBO::destruirInstancia();
    m().FormCreate();
    EXPECT_TRUE(visao.Visivel(u"grpTPOPadraoPrevenda"_s));
}

// --- Aids -------------------------------------------------------------------------

TEST_F(MotorCadClieBanco, RotulosDosCamposObrigatoriosEmNegrito)
{
    banco.executar(u"UPDATE OR INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) VALUES ('CLIENTE', "
                   u"'EMAIL', 1) MATCHING (ROTINA, CAMPO)"_s);
    banco.executar(u"UPDATE OR INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) VALUES ('CLIENTE', "
                   u"'DATANASCIMENTO', 1) MATCHING (ROTINA, CAMPO)"_s);
    struct Caso {
        const char* tipoPessoa;
        bool nfe;
        bool nascimento;
    };
    // The birth date is set as mandatory for both cases, yet its label stands out for a person "F"
    // and not for "J". Using NF-e moves the highlight from the ordinary address to the NF-e
    // address.
    const Caso casos[] = {{"F", false, true}, {"J", true, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipoPessoa);
        TParametrosBO::destruirInstancia();
        // The door adds each highlighted label to a list, so labels from the previous case would
        // otherwise still be found.
        porta.destacados.clear();
        visao.textos[u"CodTipoPes"_s] = QLatin1String(caso.tipoPessoa);
        m().UtilizaNFeNFSe = caso.nfe;
        // With the other two flags off, `caso.nfe` alone decides which address is mandatory.
        m().UtilizaNFCe = m().UtilizaREDF = false;
        m().PDestacaCamposObrigatorios();
        EXPECT_TRUE(porta.destacados.contains(u"lbCGCCPF"_s));
        EXPECT_TRUE(porta.destacados.contains(u"lbEMail"_s));
        EXPECT_FALSE(porta.destacados.contains(u"lbFone"_s));
        EXPECT_EQ(porta.destacados.contains(u"lbDt_Nascimento"_s), caso.nascimento);
        EXPECT_EQ(porta.destacados.contains(u"lbEnderecoNfe"_s), caso.nfe);
        EXPECT_EQ(porta.destacados.contains(u"lbEndereco"_s), !caso.nfe);
    }
}

TEST_F(MotorCadClieBanco, EnterNoCepDeEntregaVaiAosCamposPessoais)
{
    struct Caso {
        bool abaVisivel;
        bool campo1Habilitado;
        bool cartaoVisivel;
        const char* aba;  // "" nothing moves
        const char* foco;
    };
    // Enter moves nothing while the personal tab is hidden or a card field is showing. Otherwise
    // it goes to the first free field, and when that one is disabled it skips the tab and lands on
    // the contacts grid.
    const Caso casos[] = {
        {false, true, false, "", ""},
        {true, true, true, "", ""},
        {true, true, false, "Campos Pessoais", "EdCampoLivre1"},
        {true, false, false, "Contatos", "GridContatos"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.foco);
        // The view keeps its tabs, focus and control states from one case to the next, so a case
        // where nothing should move needs them emptied first.
        visao.abas.clear();
        visao.foco.clear();
        visao.ocultos.clear();
        visao.desabilitados.clear();
        visao.Mostrar(u"CampPes"_s, caso.abaVisivel);
        // With fields 2 to 10 hidden, the state of field 1 alone decides whether the personal tab
        // has somewhere to put the focus.
        for (int n = 2; n <= 10; ++n)
            visao.Mostrar(u"EdCampoLivre"_s + QString::number(n), false);
        visao.Habilitar(u"EdCampoLivre1"_s, caso.campo1Habilitado);
        visao.Mostrar(u"CartaoCredito1"_s, caso.cartaoVisivel);
        visao.Mostrar(u"CartaoCredito2"_s, false);
        m().CepEntKeyDown(13);
        // QList::last() must not be called on an empty list, so a case with no tab change is
        // turned into an empty string first.
        EXPECT_EQ(visao.abas.isEmpty() ? QString() : visao.abas.last(), QString::fromUtf8(caso.aba));
        EXPECT_EQ(visao.foco, QLatin1String(caso.foco));
    }
}

// These handlers work without abre(): entering a phone field reduces it to digits for typing, and
// leaving it puts the format back.
TEST_F(MotorCadClieBanco, TelefonesSoComDigitosEGradeDeContatos)
{
    visao.textos[u"Fone"_s] = u"(31) 3333-4444"_s;
    m().FoneEnter();
    EXPECT_EQ(visao.textos.value(u"Fone"_s), u"3133334444"_s);
    visao.textos[u"Fax"_s] = u"3133334444"_s;
    m().FaxExit();
    // The expected text comes from the formatter itself, so the test checks that leaving the field
    // applies it and does not fix the format here.
    EXPECT_EQ(visao.textos.value(u"Fax"_s), FFormataTelefone(u"3133334444"_s));

    TContatosCliente contatos(cn.get());
    contatos.SetCelula(1, TContatosCliente::ColTelefone, u"3133334444"_s);
    // The cursor is placed on the phone cell because leaving the grid formats the cell that was
    // being edited.
    contatos.SetCursor(1, TContatosCliente::ColTelefone);
    estado.UltimaTecla = 9;
    m().GridContatosExit(contatos);
    EXPECT_EQ(contatos.Celula(1, TContatosCliente::ColTelefone), FFormataTelefone(u"3133334444"_s));
    EXPECT_EQ(visao.foco, u"BtOk"_s);
}

}  // namespace
}  // namespace teste_registers_customers_motor_cad_clie_test
