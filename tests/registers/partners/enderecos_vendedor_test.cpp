// The seller register's address block and code look-ups on a real database:
// the city of the typed state, the postal code from the web service or the
// CEP table, the postal-code check, the territory, the ten route pairs, the
// branch, the phone, and Esc with a look-up open.
#include "registers/partners/enderecos_vendedor.h"
#include "registers/partners/enderecos_vendedor_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace teste_registers_partners_enderecos_vendedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// The tests call the event handlers themselves, in the order a user would cause them, and read the
// result from the fake view, the dialogues and the lists held by the object.
class EnderecosVendedor : public EnderecosVendedorTeste {
protected:
    void SetUp() override
    {
        EnderecosVendedorTeste::SetUp();
        // The state has to be there before `abrir`, because `FormCreate` fills the city list from
        // it.
        visao.DefinirTexto(u"Estado"_s, u"SP"_s);
    }
    void TearDown() override
    {
        // The object holds the connection and references into the base fixture, so it goes before
        // the base takes those down.
        enderecos.reset();
        EnderecosVendedorTeste::TearDown();
    }
    // Replaces any earlier object, so a reference returned by a previous call must not be used
    // after a new one. The service is passed by plain pointer and has to live as long as the
    // object may ask it; without one, null is passed.
    TEnderecosVendedor& abrir(IConsultaCEP* Servico = nullptr)
    {
        enderecos = std::make_unique<TEnderecosVendedor>(visao, estado, cn.get(), motor, Servico);
        enderecos->FormCreate();
        return *enderecos;
    }
    void cepLocal(const char* Cep, const char* TipoLoc, const char* Rua, const char* Cidade, const char* Uf) const
    {
        banco.executar(u"INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) VALUES ('%1', %2, '%3', "
                       u"'CENTRO', '%4', '%5')"_s.arg(QLatin1String(Cep),
                                                      TipoLoc ? u"'%1'"_s.arg(QLatin1String(TipoLoc)) : u"NULL"_s,
                                                      QLatin1String(Rua), QLatin1String(Cidade), QLatin1String(Uf)));
    }
    // The handlers tell Enter from Tab by the last key, 13 being Enter. It is put back to 0
    // afterwards, so a later direct call to an exit handler counts as leaving by Tab.
    void sairComEnter(const std::function<void()>& Saida)
    {
        estado.UltimaTecla = 13;
        Saida();
        estado.UltimaTecla = 0;
    }
    QString texto(const char* Controle) const { return visao.textos.value(QString::fromLatin1(Controle)); }

    std::unique_ptr<TEnderecosVendedor> enderecos;
};

TEST_F(EnderecosVendedor, CidadeCompletadaEAceitaSoNoEstadoDigitado)
{
    TEnderecosVendedor& e = abrir();
    // Only the cities of SP, in alphabetical order; those of other states are left out.
    EXPECT_EQ(visao.itens.value(u"MostraCidade"_s), (QStringList{u"CAMPINAS"_s, u"SAO PAULO"_s}));
    struct Caso {
        const char* uf;
        const char* digitado;
        const char* fica;
        bool aceita;
    };
    // The typed code is completed with zeros to five digits, so "12" becomes 00012. That city
    // belongs to SP, so the same code is accepted there and refused under RJ, where 30 is accepted
    // as 00030.
    for (const Caso& c : {Caso{"SP", "12", "00012", true}, Caso{"RJ", "12", "", false}, Caso{"RJ", "30", "00030", true},
                          // A state holding a quote is a value like any other: no city.
                          Caso{"S'", "12", "", false}}) {
        SCOPED_TRACE(c.uf);
        dialogos.limpar();
        visao.DefinirTexto(u"Estado"_s, QString::fromLatin1(c.uf));
        e.EstadoChange();
        visao.DefinirTexto(u"CodCidade"_s, QString::fromLatin1(c.digitado));
        sairComEnter([&] { e.CodCidadeExit(); });
        EXPECT_EQ(texto("CodCidade"), QString::fromLatin1(c.fica));
        if (c.aceita) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            // The index chosen in the look-up must point to the same city in `Cidades()`, so the
            // list on screen and the one in memory have to keep the same order.
            EXPECT_EQ(e.Cidades().value(visao.Indice(u"MostraCidade"_s)).Codigo, QString::fromLatin1(c.fica));
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código da cidade não cadastrado!"_s));
            EXPECT_EQ(visao.foco, u"CodCidade"_s);
        }
    }
    // Tab runs no check; a disabled field is not checked at saving either.
    visao.DefinirTexto(u"CodCidade"_s, u"99"_s);
    e.CodCidadeExit();
    visao.Habilitar(u"CodCidade"_s, false);
    // The disabled field passes without being looked at: 99 is not a known city, yet it is neither
    // completed with zeros nor cleared.
    EXPECT_TRUE(e.FValidaCidade());
    EXPECT_EQ(texto("CodCidade"), u"99"_s);
}

TEST_F(EnderecosVendedor, EstadoConferidoAoEntrarNaCidade)
{
    TEnderecosVendedor& e = abrir();
    visao.DefinirTexto(u"Estado"_s, QString());
    // The look-up and the code field share the state check: the blank state is caught here on
    // entering the list, the unknown one below on entering the code.
    e.MostraCidadeEnter();
    visao.DefinirTexto(u"Estado"_s, u"XX"_s);
    e.CodCidadeEnter();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O estado não pode ficar em branco!"_s, u"O estado não está cadastrado!"_s));
    // The unknown state is cleared as well as refused.
    EXPECT_EQ(texto("Estado"), QString());
    EXPECT_EQ(visao.foco, u"Estado"_s);
    // A known state and an empty code: Enter drops the list down.
    visao.DefinirTexto(u"Estado"_s, u"SP"_s);
    sairComEnter([&] { e.MostraCidadeEnter(); });
    EXPECT_THAT(visao.listasAbertas, ElementsAre(u"MostraCidade"_s));
}

// Street, district, state and city from the postal code when the block is
// empty and the field is left by Tab.
TEST_F(EnderecosVendedor, CepPreencheOEnderecoVazio)
{
    // The table says CAMPINAS and the service Sao Paulo for the same postal code, so 00012 or
    // 00020 on the form tells which source answered.
    cepLocal("13010000", "R", "BRASIL", "CAMPINAS", "SP");
    TJSONConsultaCEP web{u"13010-000"_s, u"SP"_s, u"Sao Paulo"_s, u"SÉ"_s, u"PRAÇA DA SÉ"_s};
    struct Caso {
        const char* nome;
        bool ligado;
        bool responde;
        const char* rua;
        const char* cidade;
    };
    // The third case has an answer ready but the setting off: the service must not be asked at
    // all. In the second it is asked, gives nothing, and the table takes over without a message.
    for (const Caso& c : {Caso{"web", true, true, "PRAÇA DA SÉ", "00020"},
                          Caso{"web falha", true, false, "R. BRASIL", "00012"},
                          Caso{"web desligada", false, true, "R. BRASIL", "00012"}}) {
        SCOPED_TRACE(c.nome);
        // The setting is written before the object is built, so the new object works with this
        // turn's value.
        webCep(c.ligado);
        ConsultaCepFalsa servico;
        if (c.responde)
            servico.resposta = web;
        TEnderecosVendedor& e = abrir(&servico);
        dialogos.limpar();
        // Leaving the postal code looks up an address only when the block is empty, so what the
        // previous turn filled in has to go first.
        for (const char* campo : {"Endereco", "Bairro", "Estado", "CodCidade"})
            visao.DefinirTexto(QString::fromLatin1(campo), QString());
        visao.DefinirTexto(u"Cep"_s, u"13010-000"_s);
        e.CepExit();
        EXPECT_EQ(texto("Endereco"), QString::fromUtf8(c.rua));
        EXPECT_EQ(texto("Estado"), u"SP"_s);
        EXPECT_EQ(texto("CodCidade"), QString::fromLatin1(c.cidade));
        EXPECT_EQ(texto("Cep"), u"13010000"_s);
        EXPECT_EQ(visao.foco, u"Telefone"_s);
        EXPECT_EQ(visao.mascaras.value(u"Cep"_s), u"99999-999;0;_"_s);
        // One request when the setting is on, even if it fails, and none when it is off.
        EXPECT_EQ(servico.pedidos.size(), c.ligado ? 1 : 0);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
    // A filled block is left alone.
    TEnderecosVendedor& e = abrir();
    visao.DefinirTexto(u"Endereco"_s, u"RUA JA DIGITADA"_s);
    e.CepExit();
    EXPECT_EQ(texto("Endereco"), u"RUA JA DIGITADA"_s);
    // The button asks anyway; a city the answer names but CIDADES lacks
    // leaves the code as it was.
    webCep(true);
    ConsultaCepFalsa servico;
    servico.resposta = TJSONConsultaCEP{u"13010000"_s, u"SP"_s, u"Vila Nenhuma"_s, u"CENTRO"_s, u"RUA NOVA"_s};
    TEnderecosVendedor& b = abrir(&servico);
    // A valid code is put in place first, so the assertion can tell "left as it was" from
    // "cleared". The rest of the answer is still applied: the street does change.
    visao.DefinirTexto(u"CodCidade"_s, u"00012"_s);
    b.btnCepClick();
    EXPECT_EQ(texto("Endereco"), u"RUA NOVA"_s);
    EXPECT_EQ(texto("CodCidade"), u"00012"_s);
}

TEST_F(EnderecosVendedor, CepLocalMontaARuaELeASegundaLinha)
{
    cepLocal("01001000", nullptr, "BRASIL", "CAMPINAS", "SP");
    cepLocal("02002000", " ", "BRASIL", "CAMPINAS", "SP");
    cepLocal("03003000", "AV", "BRASIL", "CAMPINAS", "SP");
    cepLocal("03003000", "AV", "BRASIL", "RIO DE JANEIRO", "RJ");
    TEnderecosVendedor& e = abrir();
    // A NULL type and a blank one both give the bare street, with no leading space or period.
    for (const auto& [cep, rua] : {std::pair{"01001000", "BRASIL"}, std::pair{"02002000", "BRASIL"}}) {
        e.PBuscaCEPLocal(QString::fromLatin1(cep));
        EXPECT_EQ(texto("Endereco"), QString::fromLatin1(rua));
    }
    // The second row gives the state and the city.
    e.PBuscaCEPLocal(u"03003000"_s);
    // The type AV is joined with a period, as "AV. BRASIL". Both rows have this street, so the
    // state and the city below are what tell them apart.
    EXPECT_EQ(texto("Endereco"), u"AV. BRASIL"_s);
    EXPECT_EQ(texto("Estado"), u"RJ"_s);
    EXPECT_EQ(texto("CodCidade"), u"00030"_s);
    e.PBuscaCEPLocal(u"99999999"_s);
    // Compares kind, text and title. Being the whole list, it also shows that the three look-ups
    // that found a row said nothing.
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(TipoMensagem::Alerta, u"CEP não encontrado."_s, u"Alerta"_s)));
}

TEST_F(EnderecosVendedor, CepConferidoAoSairComEnter)
{
    TEnderecosVendedor& e = abrir();
    // With the street filled, leaving the field does not start a look-up, so the messages below
    // come from the check alone.
    visao.DefinirTexto(u"Endereco"_s, u"RUA UM"_s);
    // The second value is the empty mask: it has no digits, so it counts as blank and not as
    // incomplete. The last one has eight digits and passes although the CEP table has no such row,
    // since this check looks at the digits and not at the table.
    for (const auto& [cep, mensagem] : {std::pair{"1234567", "Preencha todos os dígitos do CEP."},
                                        std::pair{"     -   ", "O CEP não pode ficar em branco."},
                                        std::pair{"12345-678", ""}}) {
        SCOPED_TRACE(cep);
        dialogos.limpar();
        // Cleared so that the focus left by an earlier refusal cannot satisfy this case.
        visao.foco.clear();
        visao.DefinirTexto(u"Cep"_s, QString::fromLatin1(cep));
        sairComEnter([&] { e.CepExit(); });
        if (*mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(mensagem)));
            EXPECT_EQ(visao.foco, u"Cep"_s);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
}

TEST_F(EnderecosVendedor, RotasDosDezParesCompletadasEConferidas)
{
    TEnderecosVendedor& e = abrir();
    // The two functions translate between the names of a pair by keeping the suffix. The first
    // pair has none, so "MostraRota" gives "CodRota", and the suffix 0 stands for the tenth pair.
    EXPECT_EQ(TEnderecosVendedor::FEditRota(u"MostraRota5"_s), u"CodRota5"_s);
    EXPECT_EQ(TEnderecosVendedor::FLookupRota(u"CodRota0"_s), u"MostraRota0"_s);
    EXPECT_EQ(TEnderecosVendedor::FEditRota(u"MostraRota"_s), u"CodRota"_s);
    EXPECT_EQ(visao.itens.value(u"MostraRota0"_s), (QStringList{u"CENTRO"_s, u"LITORAL"_s, u"ZONA NORTE"_s}));

    visao.DefinirTexto(u"CodRota5"_s, u"3"_s);
    sairComEnter([&] { e.CodRotaExit(u"CodRota5"_s); });
    EXPECT_EQ(texto("CodRota5"), u"00003"_s);
    EXPECT_EQ(e.Rotas().value(visao.Indice(u"MostraRota5"_s)).Nome, u"ZONA NORTE"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    visao.DefinirTexto(u"CodRota0"_s, u"4"_s);
    // The handler is given the look-up's name here and the code field's name above; either one
    // leads to the same pair. The typed 4 has no route, so the code is cleared and takes the
    // focus.
    sairComEnter([&] { e.CodRotaExit(u"MostraRota0"_s); });
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Rota não cadastrada!"_s));
    EXPECT_EQ(texto("CodRota0"), QString());
    EXPECT_EQ(visao.foco, u"CodRota0"_s);

    // A route picked in the tenth look-up goes to the tenth code; closing the
    // list by a click moves on to the branch.
    visao.DefinirIndice(u"MostraRota0"_s, 1);
    // Index 1 is the second name of the sorted list, LITORAL, whose code is 00007.
    e.MostraRotaClick(u"MostraRota0"_s);
    EXPECT_EQ(texto("CodRota0"), u"00007"_s);
    e.MostraRotaCloseUp(u"MostraRota0"_s);
    EXPECT_EQ(visao.foco, u"CodEmpresa"_s);

    // A stored seller's tenth route is CODROTA10.
    e.Mostrar({{u"CODROTA10"_s, u"00001"_s}, {u"CODROTA"_s, u"00007"_s}, {u"ESTADO"_s, u"SP"_s}});
    EXPECT_EQ(texto("CodRota0"), u"00001"_s);
    EXPECT_EQ(e.Rotas().value(visao.Indice(u"MostraRota0"_s)).Codigo, u"00001"_s);
    EXPECT_EQ(texto("CodRota"), u"00007"_s);
    // A route column absent from the stored record leaves its code empty.
    EXPECT_EQ(texto("CodRota2"), QString());
}

TEST_F(EnderecosVendedor, FilialDesconhecidaRecusadaEVaziaAceita)
{
    TEnderecosVendedor& e = abrir();
    EXPECT_EQ(e.Filiais().size(), 2);
    visao.DefinirTexto(u"CodEmpresa"_s, QString());
    // An empty branch is a valid answer, unlike an unknown one, which is refused and cleared
    // below.
    EXPECT_TRUE(e.FValidaFilial());
    visao.DefinirTexto(u"CodEmpresa"_s, u"9"_s);
    EXPECT_FALSE(e.FValidaFilial());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Filial não cadastrada!"_s));
    EXPECT_EQ(texto("CodEmpresa"), QString());
    EXPECT_EQ(visao.foco, u"CodEmpresa"_s);
    // A known one: the list holds that branch only until the field is
    // entered again.
    visao.DefinirTexto(u"CodEmpresa"_s, u"2"_s);
    EXPECT_TRUE(e.FValidaFilial());
    // Branch codes are completed to two digits, where cities and routes use five and territories
    // four.
    EXPECT_EQ(texto("CodEmpresa"), u"02"_s);
    EXPECT_EQ(visao.itens.value(u"MostraEmpresa"_s), QStringList{u"FILIAL CENTRO"_s});
    // The index is 0 because the list was cut down to this branch. Entering the field again
    // reloads both branches, and the selection has to be found anew so that it still points to 02.
    EXPECT_EQ(visao.Indice(u"MostraEmpresa"_s), 0);
    e.CodEmpresaEnter();
    EXPECT_EQ(e.Filiais().size(), 2);
    EXPECT_EQ(e.Filiais().value(visao.Indice(u"MostraEmpresa"_s)).Codigo, u"02"_s);
}

TEST_F(EnderecosVendedor, PracaCompletadaConferidaEFocoNaComissao)
{
    TEnderecosVendedor& e = abrir();
    EXPECT_EQ(visao.itens.value(u"MostraPraca"_s), (QStringList{u"NORTE"_s, u"SUL"_s}));
    visao.DefinirTexto(u"CodPraca"_s, u"2"_s);
    sairComEnter([&] { e.CodPracaExit(); });
    EXPECT_EQ(texto("CodPraca"), u"0002"_s);
    // Index 1 is SUL in the sorted list, so code 0002 and the look-up agree.
    EXPECT_EQ(visao.Indice(u"MostraPraca"_s), 1);
    EXPECT_EQ(visao.foco, u"Comissao"_s);
    visao.DefinirTexto(u"CodPraca"_s, u"8"_s);
    // Called directly, as at saving: the check does not depend on the last key, unlike the exit
    // handler.
    EXPECT_FALSE(e.FValidaPraca());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código da praça não está cadastrado!"_s));
    EXPECT_EQ(visao.foco, u"CodPraca"_s);
    // A territory added while the window was away is found on activation.
    banco.executar(u"INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('0003', 'OESTE', '00012')"_s);
    // The row was inserted after `FormCreate` had filled the list, so the third entry shows that
    // activation reads the table again.
    e.FormActivate();
    EXPECT_EQ(visao.itens.value(u"MostraPraca"_s).size(), 3);
}

TEST_F(EnderecosVendedor, TelefoneEditadoEmDigitosEMostradoFormatado)
{
    TEnderecosVendedor& e = abrir();
    visao.DefinirTexto(u"Telefone"_s, u"(11)98765-4321"_s);
    e.TelefoneEnter();
    // Entering strips the field to its digits for editing and leaving formats them again:
    // 11987654321 becomes the area code 11, then five digits, a hyphen and four.
    EXPECT_EQ(texto("Telefone"), u"11987654321"_s);
    e.TelefoneExit();
    EXPECT_EQ(texto("Telefone"), u"(11)98765-4321"_s);
}

TEST_F(EnderecosVendedor, EscComListaAbertaLimpaOCodigo)
{
    TEnderecosVendedor& e = abrir();
    // Each entry has the open list, the code it clears and the field that gets the focus. For a
    // city or a route that is the code itself, while the territory moves on to the commission.
    for (const auto& [lista, codigo, foco] : {std::tuple{"MostraPraca", "CodPraca", "Comissao"},
                                              std::tuple{"MostraCidade", "CodCidade", "CodCidade"},
                                              std::tuple{"MostraRota7", "CodRota7", "CodRota7"}}) {
        visao.listaAberta = QString::fromLatin1(lista);
        visao.DefinirTexto(QString::fromLatin1(codigo), u"1"_s);
        // True means that Esc was used up by the open list.
        EXPECT_TRUE(e.EscFechaLista());
        EXPECT_EQ(texto(codigo), QString());
        EXPECT_EQ(visao.foco, QString::fromLatin1(foco));
    }
    visao.listaAberta = u"MostraEmpresa"_s;
    // An open branch list is not handled here, so the answer is the same as with no list open, and
    // the caller is told that Esc was not used.
    EXPECT_FALSE(e.EscFechaLista());
    visao.listaAberta.clear();
    EXPECT_FALSE(e.EscFechaLista());
}

}  // namespace teste_registers_partners_enderecos_vendedor_test
