// The delivery places window's rules without the window, on a real
// database: the customer's list (standard address first), places added,
// altered and removed in memory by access level, the field checks and the
// postal-code fill, and Gravar writing everything at once.
#include "core/funcoes/registro.h"
#include "core/interface/consulta_cep.h"
#include "registers/customers/controles_local_entrega.h"
#include "registers/customers/locais_entrega_tela.h"
#include "registers/customers/locais_entrega_teste.h"
#include "support/consulta_cep_falsa.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_locais_entrega_tela_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Keeps in memory what the engine sends to the window, so tests read the grid, the cities and the
// selected row as plain fields.
class VisaoLocalEntregaFalsa : public VisaoControlesFalsa<IVisaoLocalEntrega> {
public:
    VisaoLocalEntregaFalsa() : VisaoControlesFalsa(controlesLocalEntrega::Nomes) {}
    // The customer is accepted without checks here: these tests are about the places, and the exit
    // of the customer field is called directly by the fixture.
    bool ValidaCliente() override { return true; }
    void SairCodigoCliente() override {}
    // Each call replaces the grid, so tests see the last list shown, not a history.
    void MostrarLocais(const QList<QStringList>& Linhas) override { grade = Linhas; }
    int LinhaAtual() const override { return linha; }
    void DefinirLinhaAtual(int Linha) override { linha = Linha; }
    void MostrarCidades(const QList<QPair<QString, QString>>& Lista) override { cidades = Lista; }
    void AbrirListaCidades() override { ++listasAbertas; }
    void Fechar() override { fechada = true; }

    QStringList descricoes() const
    {
        QStringList r;
        // value(0) gives empty text for a row without columns, where at(0) would go out of range.
        for (const QStringList& l : grade)
            r << l.value(0);
        return r;
    }

    QList<QStringList> grade;
    QList<QPair<QString, QString>> cidades;
    // -1 means that no row is selected.
    int linha = -1;
    int listasAbertas = 0;
    bool fechada = false;
};

// Drives the window's engine through the fake view. Tests call its event handlers themselves, in
// the order the window would.
class LocaisEntregaTela : public TesteLocaisEntrega {
protected:
    // Opens the window as a user with a customer already typed. The user is set before the engine
    // is built, so every opening step that depends on the access level sees the right one. Calling
    // it again makes a new engine on the same view.
    void abre(const char* Usuario = "ADMIN", const QString& Cliente = u"00000001"_s)
    {
        ValoresLogin().UsuarioLogado = QString::fromLatin1(Usuario);
        motor = std::make_unique<TLocaisEntregaTela>(visao);
        motor->FormCreate();
        visao.DefinirTexto(u"frameCliente.edCodCliente"_s, Cliente);
        motor->frameClienteedCodClienteExit();
        motor->FormShow(u"Locais de Entrega"_s);
    }
    void TearDown() override
    {
        // The engine goes before the base class takes down what the test ran on.
        motor.reset();
        TesteLocaisEntrega::TearDown();
    }
    // Fills a whole valid form, with the district always "BAIRRO"; a test that needs another one
    // overwrites it afterwards. The focus ends on the include button, as after a real click,
    // because the click handler is called directly.
    void preenche(const QString& Descricao, const QString& Cep, const QString& Rua, const QString& Numero,
                  const QString& Estado, const QString& Cidade)
    {
        visao.DefinirTexto(u"edtLocalEntrega"_s, Descricao);
        visao.DefinirTexto(u"edtCEP"_s, Cep);
        visao.DefinirTexto(u"edtEndereco"_s, Rua);
        visao.DefinirTexto(u"edtNumero"_s, Numero);
        visao.DefinirTexto(u"edtBairro"_s, u"BAIRRO"_s);
        visao.DefinirTexto(u"edtEstado"_s, Estado);
        visao.DefinirTexto(u"edtCodCidade"_s, Cidade);
        visao.foco = u"btnIncluirEntrega"_s;
    }
    // Gives -1 when the description is not in the grid, which is the same as having no row
    // selected.
    int linhaDe(const QString& Descricao) const { return static_cast<int>(visao.descricoes().indexOf(Descricao)); }
    // Removal may ask for confirmation, so the answer must be queued in dialogos before this call.
    void exclui(const QString& Descricao)
    {
        visao.linha = linhaDe(Descricao);
        motor->ExcluirLinha();
    }
    bool habilitado(const char* Controle) const { return visao.Habilitado(QString::fromLatin1(Controle)); }

    DialogosRoteirizados dialogos;
    VisaoLocalEntregaFalsa visao;
    // Declared last so that it is destroyed before the view it was given.
    std::unique_ptr<TLocaisEntregaTela> motor;
};

TEST_F(LocaisEntregaTela, OClienteMostraOPadraoPrimeiroComGravarDesligadoEFechaSemPerguntar)
{
    abre();
    EXPECT_THAT(visao.descricoes(), ElementsAre(u"PADRÃO"_s, u"OBRA"_s, u"DEPOSITO"_s));
    EXPECT_EQ(visao.grade.at(0),
              (QStringList{u"PADRÃO"_s, u"RUA A"_s, u"10"_s, u"FUNDOS"_s, u"CENTRO"_s, u"CAMPINAS"_s, u"SP"_s,
                           u"13000000"_s}));
    // The default user has level 3, the one that may also remove places.
    EXPECT_EQ(motor->NivelAcesso, u"3"_s);
    // Gravar stays off until something changes, which is also why closing below asks nothing.
    EXPECT_FALSE(habilitado("btnGravar"));
    EXPECT_TRUE(habilitado("edtLocalEntrega"));
    EXPECT_EQ(visao.foco, u"edtLocalEntrega"_s);
    EXPECT_FALSE(visao.Visivel(u"lblEmAlteracao"_s));
    // No city is listed until a state is chosen.
    EXPECT_THAT(visao.cidades, IsEmpty());
    EXPECT_TRUE(motor->PodeFechar());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Follows two additions and two removals from memory to the database, where they are written only
// when Gravar is clicked.
TEST_F(LocaisEntregaTela, GravarInsereOsNovosComIdDoGeradorEApagaOsGravadosRemovidos)
{
    abre();
    // Both numbers are read before anything changes: the highest ID to compare with the new one,
    // and the ID of DEPOSITO because its row will be gone after saving.
    const qlonglong maior = conta("SELECT MAX(ID) FROM LOCAL_ENTREGA");
    const qlonglong deposito = conta("SELECT ID FROM LOCAL_ENTREGA WHERE DESCRICAO = 'DEPOSITO'");
    preenche(u"LOJA"_s, u"13000-002"_s, u"RUA D"_s, u"1"_s, u"SP"_s, u"3"_s);
    motor->btnIncluirEntregaClick();
    preenche(u"GALPAO"_s, u"13000-003"_s, u"RUA E"_s, u"2"_s, u"SP"_s, u"00001"_s);
    motor->btnIncluirEntregaClick();
    EXPECT_THAT(visao.descricoes(), ElementsAre(u"PADRÃO"_s, u"OBRA"_s, u"DEPOSITO"_s, u"LOJA"_s, u"GALPAO"_s));
    // Column 5 holds the city's name, found from the typed code "3".
    EXPECT_EQ(visao.grade.at(3).at(5), u"CAMPINAS"_s);
    EXPECT_TRUE(habilitado("btnGravar"));

    dialogos.responder(true);
    exclui(u"DEPOSITO"_s);
    // A place that already has a row is remembered by its ID, since leaving the grid alone would
    // not delete it on saving.
    EXPECT_THAT(motor->Excluidos, ElementsAre(QString::number(deposito)));
    EXPECT_THAT(visao.descricoes(), ElementsAre(u"PADRÃO"_s, u"OBRA"_s, u"LOJA"_s, u"GALPAO"_s));
    // A place added on screen and removed before saving leaves no trace.
    dialogos.responder(true);
    exclui(u"GALPAO"_s);
    // Still one: GALPAO never had a row in the table, so there is nothing to delete later.
    EXPECT_EQ(motor->Excluidos.size(), 1);

    dialogos.limpar();
    motor->btnGravarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Locais de entrega gravados com sucesso."_s));
    // The list is emptied after saving, so a second Gravar would not try the same deletions again.
    EXPECT_THAT(motor->Excluidos, IsEmpty());
    EXPECT_FALSE(habilitado("btnGravar"));
    EXPECT_THAT(visao.descricoes(), ElementsAre(u"PADRÃO"_s, u"OBRA"_s, u"LOJA"_s));
    // The standard address appears in the grid but is not a row of this table, so its count must
    // be 0 even after saving.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOCAL_ENTREGA WHERE DESCRICAO IN ('DEPOSITO', 'GALPAO', 'PADRÃO')"), 0);
    EXPECT_GT(conta("SELECT ID FROM LOCAL_ENTREGA WHERE DESCRICAO = 'LOJA'"), maior);
    // The values are stored normalised: 13000-002 loses its hyphen and city "3" is completed to
    // 00003.
    EXPECT_EQ(banco.valor("SELECT CEP || '|' || CODCIDADE || '|' || CODCLIENTE FROM LOCAL_ENTREGA "
                          "WHERE DESCRICAO = 'LOJA'")
                  .toString(),
              u"13000002|00003|00000001"_s);
}

// Covers the refusals to remove a place and the user's own "no".
TEST_F(LocaisEntregaTela, RemocaoPedeNivelTresEGuardaOPadrao)
{
    struct Caso {
        const char* usuario;
        const char* linha;
        QString aviso;
    };
    // The first case shows the order of the checks: for the standard address, a user without
    // permission gets the permission warning. Only a user who may remove places reaches the
    // warning about the standard one.
    for (const Caso& caso : {Caso{"INCLUI", "PADRÃO", u"Usuário não tem permissão para excluir locais de entrega."_s},
                             Caso{"INCLUI", "OBRA", u"Usuário não tem permissão para excluir locais de entrega."_s},
                             Caso{"EXCLUI", "PADRÃO", u"O endereço Padrão não pode ser excluído."_s}}) {
        abre(caso.usuario);
        dialogos.limpar();
        // The description has an accent and is held as narrow text, so it is converted from UTF-8;
        // as Latin-1 it would not match the grid.
        exclui(QString::fromUtf8(caso.linha));
        EXPECT_THAT(dialogos.textos(), ElementsAre(caso.aviso)) << caso.usuario << caso.linha;
        EXPECT_EQ(visao.grade.size(), 3);
        EXPECT_THAT(motor->Excluidos, IsEmpty());
    }
    // No at the question keeps the place.
    dialogos.responder(false);
    exclui(u"OBRA"_s);
    EXPECT_EQ(visao.grade.size(), 3);
    EXPECT_FALSE(habilitado("btnGravar"));
}

// A level 1 user can look at a place but not change it, add one or save.
TEST_F(LocaisEntregaTela, NivelUmSoConsulta)
{
    abre("CONSULTA");
    EXPECT_EQ(motor->NivelAcesso, u"1"_s);
    EXPECT_EQ(visao.grade.size(), 3);
    for (const char* c : {"edtLocalEntrega", "edtCEP", "edtCodCidade", "cmbMostraCidade", "btnIncluirEntrega",
                          "btnGravar"})
        EXPECT_FALSE(habilitado(c)) << c;
    visao.linha = linhaDe(u"OBRA"_s);
    // Opening a row fills the fields for reading only: the alteration label stays hidden and the
    // fields stay disabled. The grid is locked meanwhile, until the form is cleared.
    motor->PEditaLocal();
    EXPECT_EQ(visao.Texto(u"edtLocalEntrega"_s), u"OBRA"_s);
    EXPECT_FALSE(visao.Visivel(u"lblEmAlteracao"_s));
    EXPECT_FALSE(habilitado("grdLocaisEntrega"));
    EXPECT_FALSE(habilitado("edtLocalEntrega"));
    motor->btnLimparEntregaClick();
    EXPECT_TRUE(habilitado("grdLocaisEntrega"));
    // Clearing gives back the grid but must not enable the fields as a side effect.
    EXPECT_FALSE(habilitado("edtLocalEntrega"));
}

// A place counts as repeated by its address or by its description; both are tried, then an
// alteration that keeps its own address.
TEST_F(LocaisEntregaTela, EnderecoRepetidoERecusadoEAlterarSoADescricaoEAceito)
{
    abre();
    preenche(u"OUTRA OBRA"_s, u"13000001"_s, u"RUA B"_s, u"5"_s, u"SP"_s, u"00001"_s);
    // preenche writes "BAIRRO", so the district is changed to complete the same address as OBRA
    // under another description.
    visao.DefinirTexto(u"edtBairro"_s, u"VILA"_s);
    motor->btnIncluirEntregaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Local de entrega já existente."_s));
    EXPECT_EQ(visao.grade.size(), 3);
    // This refusal empties the form, whereas the field checks tested further down put the focus on
    // the field at fault.
    EXPECT_EQ(visao.Texto(u"edtLocalEntrega"_s), QString());

    // The same description is refused too.
    dialogos.limpar();
    // The reverse case: a new address under a description already in use.
    preenche(u"OBRA"_s, u"13000009"_s, u"RUA Z"_s, u"9"_s, u"SP"_s, u"00001"_s);
    motor->btnIncluirEntregaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Local de entrega já existente."_s));

    dialogos.limpar();
    visao.linha = linhaDe(u"OBRA"_s);
    motor->PEditaLocal();
    EXPECT_TRUE(visao.Visivel(u"lblEmAlteracao"_s));
    EXPECT_TRUE(motor->EmAlteracao());
    // Only the description changes, so the address still equals the one in the grid. The place
    // being altered must not be counted as its own duplicate.
    visao.DefinirTexto(u"edtLocalEntrega"_s, u"OBRA NOVA"_s);
    visao.foco = u"btnIncluirEntrega"_s;
    motor->btnIncluirEntregaClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The altered place keeps its position between the other two instead of going to the end.
    EXPECT_THAT(visao.descricoes(), ElementsAre(u"PADRÃO"_s, u"OBRA NOVA"_s, u"DEPOSITO"_s));
    EXPECT_FALSE(visao.Visivel(u"lblEmAlteracao"_s));
    motor->btnGravarClick();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOCAL_ENTREGA WHERE DESCRICAO = 'OBRA NOVA'"), 1);
    // Two rows, OBRA NOVA and DEPOSITO: the alteration did not add a second copy of OBRA.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOCAL_ENTREGA"), 2);
}

TEST_F(LocaisEntregaTela, OPadraoNaoSeAlteraAqui)
{
    abre();
    // Row 0 is the standard address, which is listed first.
    visao.linha = 0;
    motor->PEditaLocal();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O endereço Padrão só pode ser alterado em Cadastro de Clientes -> "
                            "Cobrança/Entrega/NF-e-> Endereço de Entrega(Padrão)."_s));
    EXPECT_EQ(visao.Texto(u"edtLocalEntrega"_s), QString());
    // The index stays at 0 with the alteration label hidden: the refused attempt did not start an
    // alteration, and the fields remain free for a new place.
    EXPECT_EQ(motor->IndiceEdicao, 0);
    EXPECT_FALSE(visao.Visivel(u"lblEmAlteracao"_s));
    EXPECT_TRUE(habilitado("edtLocalEntrega"));
}

// Each case spoils one field of a valid form and expects its warning, the focus on the field at
// fault and an unchanged grid.
TEST_F(LocaisEntregaTela, ChecagensDosCamposNaOrdem)
{
    abre();
    struct Caso {
        const char* campo;
        QString valor;
        QString aviso;
        const char* foco;
    };
    // A CEP holding only the mask's blanks and hyphen counts as empty, while "1300-0" has 5 digits
    // and counts as incomplete. City 2 exists, but in MG, so it is refused with SP; the checks
    // after the loop accept the same code with MG.
    const Caso casos[] = {
        {"edtLocalEntrega", u""_s, u"Local de Entrega não pode ficar em branco."_s, "edtLocalEntrega"},
        {"edtCEP", u"     -   "_s, u"CEP não pode ficar em branco."_s, "edtCEP"},
        {"edtCEP", u"1300-0"_s, u"Preencha todos os dígitos do CEP."_s, "edtCEP"},
        {"edtEndereco", u" "_s, u"Endereço não pode ficar em branco."_s, "edtEndereco"},
        {"edtNumero", u""_s, u"Número não pode ficar em branco."_s, "edtNumero"},
        {"edtEstado", u"RJ"_s, u"O estado não está cadastrado."_s, "edtEstado"},
        {"edtCodCidade", u"2"_s, u"Código da cidade não cadastrada."_s, "edtCodCidade"},
        {"edtCodCidade", u""_s, u"Cidade não pode ficar em branco."_s, "edtCodCidade"},
    };
    for (const Caso& caso : casos) {
        // Refills every field, so the one spoiled by the previous case is valid again.
        preenche(u"LOJA"_s, u"13000-002"_s, u"RUA D"_s, u"1"_s, u"SP"_s, u"3"_s);
        visao.DefinirTexto(QString::fromLatin1(caso.campo), caso.valor);
        dialogos.limpar();
        motor->btnIncluirEntregaClick();
        // Exactly one warning is expected: the checks stop at the first failure instead of piling
        // up messages.
        EXPECT_THAT(dialogos.textos(), ElementsAre(caso.aviso)) << caso.campo;
        EXPECT_EQ(visao.foco, QString::fromLatin1(caso.foco)) << caso.campo;
        EXPECT_EQ(visao.grade.size(), 3) << caso.campo;
    }
    // A city code is padded and must be of the chosen state.
    preenche(u"LOJA"_s, u"13000-002"_s, u"RUA D"_s, u"1"_s, u"MG"_s, u"2"_s);
    // The state is validated first because the city is checked against it.
    EXPECT_TRUE(motor->FValidaEstado());
    EXPECT_TRUE(motor->FValidaCidade());
    EXPECT_EQ(visao.Texto(u"edtCodCidade"_s), u"00002"_s);
    EXPECT_EQ(visao.Texto(u"cmbMostraCidade"_s), u"00002"_s);
    // Only the city of the chosen state is offered; those of SP are absent from the list.
    EXPECT_THAT(visao.cidades, ElementsAre(qMakePair(u"00002"_s, u"SANTA RITA"_s)));
}

// Tries three codes: one in the local table, one known only to the web, and one in neither place
// with the web blocked.
TEST_F(LocaisEntregaTela, OCepPreencheOEnderecoPeloCadastroOuPelaWeb)
{
    // The street type and the name are stored apart and joined on the screen: "R" and "DAS FLORES"
    // become "R. DAS FLORES".
    banco.executar("INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) "
                   "VALUES ('13000005', 'R', 'DAS FLORES', 'JARDIM', 'CAMPINAS', 'SP')");
    ConsultaCepFalsa web;
    web.resposta = TJSONConsultaCEP{u"37000009"_s, u"MG"_s, u"Santa Rita"_s, u"Morro"_s, u"Rua do Sol"_s};
    // Puts the fake in place of the registered web query. It is declared after web, so it is
    // destroyed first and the registry is not left pointing at a destroyed object.
    Registro<IConsultaCEP>::Substituicao substituicao{&web};
    abre();

    // The number is filled with 99 beforehand so that its clearing can be seen: a number typed for
    // the old address does not belong to the new one. The exit runs between Enter going down and
    // coming up.
    const auto saiDoCep = [&](const QString& Cep) {
        visao.DefinirTexto(u"edtNumero"_s, u"99"_s);
        visao.DefinirTexto(u"edtCEP"_s, Cep);
        motor->FormKeyDown(13);
        motor->CampoExit(u"edtCEP"_s);
        motor->FormKeyUp();
    };
    saiDoCep(u"13000-005"_s);
    EXPECT_EQ(visao.Texto(u"edtEndereco"_s), u"R. DAS FLORES"_s);
    EXPECT_EQ(visao.Texto(u"edtBairro"_s), u"JARDIM"_s);
    EXPECT_EQ(visao.Texto(u"edtEstado"_s), u"SP"_s);
    // The table gives only the city's name and state; the code 00003 is looked up from CAMPINAS
    // and SP.
    EXPECT_EQ(visao.Texto(u"edtCodCidade"_s), u"00003"_s);
    EXPECT_EQ(visao.Texto(u"edtNumero"_s), QString());
    EXPECT_EQ(visao.foco, u"edtNumero"_s);
    // A code found in the local table must not cause a request.
    EXPECT_THAT(web.pedidos, IsEmpty());

    saiDoCep(u"37000-009"_s);
    // The request carries digits only, without the typed hyphen.
    EXPECT_THAT(web.pedidos, ElementsAre(u"37000009"_s));
    EXPECT_EQ(visao.Texto(u"edtEndereco"_s), u"Rua do Sol"_s);
    EXPECT_EQ(visao.Texto(u"edtBairro"_s), u"Morro"_s);
    EXPECT_EQ(visao.Texto(u"edtEstado"_s), u"MG"_s);
    // The reply says "Santa Rita" and the register holds "SANTA RITA", so the lookup must ignore
    // letter case to reach 00002.
    EXPECT_EQ(visao.Texto(u"edtCodCidade"_s), u"00002"_s);
    EXPECT_EQ(visao.Texto(u"cmbMostraCidade"_s), u"00002"_s);

    // With unregistered codes blocked, the web is never asked.
    parametro("UPDATE PARATLM SET BLOQUEIACEPNAOCADASTRADO = 'S'");
    dialogos.limpar();
    saiDoCep(u"37000-008"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"CEP não cadastrado.\rPara cadastrá-lo, acesse: Cadastros > Clientes > CEP."_s));
    // Still the one request from before: the blocked code was answered without a second one.
    EXPECT_EQ(web.pedidos.size(), 1);
    EXPECT_EQ(visao.Texto(u"edtCEP"_s), QString());
    EXPECT_EQ(visao.foco, u"edtCEP"_s);
}

TEST_F(LocaisEntregaTela, EscEFechamento)
{
    motor = std::make_unique<TLocaisEntregaTela>(visao);
    motor->FormCreate();
    motor->FormShow(u"Locais de Entrega"_s);
    // With no customer open there is nothing to cancel, so Esc returns true without asking. With
    // one open it asks first and returns false even on "yes": that press empties the screen and
    // the window stays.
    EXPECT_TRUE(motor->TeclaEsc());

    abre();
    dialogos.responder(true);
    EXPECT_FALSE(motor->TeclaEsc());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja cancelar essa operação?"_s));
    EXPECT_THAT(visao.grade, IsEmpty());
    EXPECT_EQ(visao.Texto(u"frameCliente.edCodCliente"_s), QString());
    EXPECT_EQ(visao.foco, u"frameCliente.edCodCliente"_s);
    EXPECT_FALSE(habilitado("edtLocalEntrega"));

    // Unsaved changes and an open alteration are each asked about.
    abre();
    // Leaves two things pending at once: a new place not yet saved and OBRA open for alteration.
    preenche(u"LOJA"_s, u"13000-002"_s, u"RUA D"_s, u"1"_s, u"SP"_s, u"3"_s);
    motor->btnIncluirEntregaClick();
    visao.linha = linhaDe(u"OBRA"_s);
    motor->PEditaLocal();
    dialogos.limpar();
    // Answers are used in the order queued. "Yes" to the first question and "no" to the second
    // must still keep the window open, so one consent does not cover both.
    dialogos.responder(true).responder(false);
    EXPECT_FALSE(motor->PodeFechar());
    EXPECT_EQ(dialogos.textos().size(), 2);
    // Refusing to close changed nothing, so both questions come again and need two new answers.
    dialogos.responder(true).responder(true);
    EXPECT_TRUE(motor->PodeFechar());
}

}  // namespace teste_registers_customers_locais_entrega_tela_test
