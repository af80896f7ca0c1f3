#include "tipos_vendedor_teste.h"

#include "core/texto/rotinas_texto.h"

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Positions in the TipoVendedor list, which follow the item order checked in the first test.
// Position 5, the network one, exists just when the screen is opened with abrir(true).
constexpr int kVendedorTT = 0;
constexpr int kSupervisorTT = 3;
constexpr int kPrepostoTT = 4;
constexpr int kRedeTT = 5;

}  // namespace

TEST_F(TiposVendedorTeste, AberturaComRedePrecoEMetas)
{
    abrir(true, true);
    EXPECT_THAT(visao.itens[u"TipoVendedor"_s], ElementsAre(u"Vendedor"_s, u"Atendente"_s, u"Colaboradores"_s,
                                                           u"Supervisor"_s, u"Preposto"_s, u"Rede"_s));
    // There is one column per item, so the count follows the list: six with "Rede", five without
    // it in the next test.
    EXPECT_EQ(visao.colunas[u"TipoVendedor"_s], 6);
    EXPECT_TRUE(visao.Visivel(u"CodFornec"_s));
    EXPECT_TRUE(visao.Visivel(u"btnImportar"_s));
    EXPECT_THAT(visao.itens[u"CBPrecoVendedor"_s], ElementsAre(u"Preço 1"_s, u"Preço 2"_s, u"Preço 3"_s,
                                                              u"Preço 4"_s, u"Preço Médio"_s, u"Preço Custo"_s));
    EXPECT_TRUE(visao.Visivel(u"CBPrecoVendedor"_s));
    EXPECT_TRUE(visao.Visivel(u"lblPrecoVendedor"_s));
    EXPECT_TRUE(visao.Visivel(u"btMeta"_s));
}

TEST_F(TiposVendedorTeste, AberturaSemRedeSemPrecoComTelefonia)
{
    // Created before abrir so that it already exists when the screen is opened; the table stays
    // without rows.
    banco.executar(u"CREATE TABLE CONTESTACAO (CODIGO INTEGER)"_s);
    abrir(false, false);
    EXPECT_EQ(visao.itens[u"TipoVendedor"_s].size(), 5);
    EXPECT_EQ(visao.colunas[u"TipoVendedor"_s], 5);
    for (const char* c : {"lblFornecedor", "CodFornec", "MostraFornec", "pnlNetworkMarketing", "btnImportar",
                          "CBPrecoVendedor", "lblPrecoVendedor", "btMeta"})
        EXPECT_FALSE(visao.Visivel(QLatin1String(c))) << c;

    // New sellers keep the first price when the list is hidden.
    QVariantHash nova;
    // The row starts empty, so the 1 comes from PreencherGravacao and not from a stored value.
    tipos->PreencherGravacao(nova);
    EXPECT_EQ(nova.value(u"PRECOVENDEDOR"_s).toInt(), 1);
}

TEST_F(TiposVendedorTeste, SemSegundoVendedorPrepostoFicaDesabilitado)
{
    abrir();
    estado.Usavendedor2 = u"N"_s;
    // Shown first, so that finding it hidden below proves that PAjustaTipoPreposto hid it.
    visao.Mostrar(u"LinksForcaVendaPrepostos"_s, true);
    tipos->PAjustaTipoPreposto();
    EXPECT_FALSE(visao.ItemHabilitado(u"TipoVendedor"_s, kPrepostoTT));
    // The same kind sits at another position in this control: 5 here, 4 in TipoVendedor. The next
    // check, that item 4 stays enabled, catches the use of one index for both.
    EXPECT_FALSE(visao.ItemHabilitado(u"rgrTipoVend"_s, 5));
    EXPECT_TRUE(visao.ItemHabilitado(u"rgrTipoVend"_s, 4));
    EXPECT_FALSE(visao.Visivel(u"LinksForcaVendaPrepostos"_s));
    EXPECT_FALSE(visao.Visivel(u"lblLinksForcaVenda"_s));
}

TEST_F(TiposVendedorTeste, AjusteDoTipo)
{
    // The third argument is a setting in key=value form. This one links sellers to suppliers even
    // though the network is off.
    abrir(false, true, u"VinculoFornecedorVendedor=S\n"_s);
    estado.Opcao = u"I"_s;
    estado.Usavendedor2 = u"S"_s;

    // A commission other than zero, so that the change to "0" by the supervisor type can be seen.
    visao.DefinirTexto(u"Comissao"_s, u"5"_s);
    visao.DefinirTexto(u"CodFornec"_s, u"000007"_s);
    visao.DefinirIndice(u"TipoVendedor"_s, kSupervisorTT);
    tipos->TipoVendedorClick();
    EXPECT_EQ(visao.Texto(u"Comissao"_s), u"0"_s);
    EXPECT_FALSE(visao.Habilitado(u"Comissao"_s));
    EXPECT_FALSE(visao.Visivel(u"CodSupervisor"_s));
    EXPECT_FALSE(visao.Habilitado(u"Senha"_s));
    // The supplier link keeps the supplier shown and its controls enabled.
    EXPECT_TRUE(visao.Visivel(u"CodFornec"_s));
    EXPECT_TRUE(visao.Habilitado(u"CodFornec"_s));

    // Filled again just before the change, so the empty code below is the work of this click:
    // going to "Vendedor" drops the supplier.
    visao.DefinirTexto(u"CodFornec"_s, u"000007"_s);
    visao.DefinirIndice(u"TipoVendedor"_s, kVendedorTT);
    tipos->TipoVendedorClick();
    EXPECT_EQ(visao.Texto(u"CodFornec"_s), QString());
    EXPECT_TRUE(visao.Habilitado(u"Comissao"_s));
    EXPECT_TRUE(visao.Habilitado(u"Senha"_s));
    // The number of agents allowed belongs to an ordinary seller and the responsible seller to an
    // agent. Each type shows one of the two fields and hides the other.
    EXPECT_TRUE(visao.Visivel(u"LinksForcaVendaPrepostos"_s));
    EXPECT_FALSE(visao.Visivel(u"CodVendedorResponsavel"_s));

    visao.DefinirIndice(u"TipoVendedor"_s, kPrepostoTT);
    tipos->TipoVendedorClick();
    EXPECT_TRUE(visao.Visivel(u"CodVendedorResponsavel"_s));
    EXPECT_TRUE(visao.Habilitado(u"CodVendedorResponsavel"_s));
    EXPECT_FALSE(visao.Visivel(u"LinksForcaVendaPrepostos"_s));
    // An agent has no password, unlike "Vendedor", for which Senha is enabled above.
    EXPECT_FALSE(tipos->TipoComSenha());
}

TEST_F(TiposVendedorTeste, LinksDoResponsavelLimitamOsPrepostos)
{
    // Seller 0001 may have 2 agents, and 0002 and 0003 already take both places, so 2 - 2 leaves
    // none.
    vendedor(u"0001"_s, u"V"_s, u"LINKSFORCAVENDAPREPOSTOS"_s, u"2"_s);
    // The responsible seller is stored as the number 1 while seller codes are texts such as 0001,
    // so the two have to be matched by value and not as equal texts.
    vendedor(u"0002"_s, u"P"_s, u"CODVENDEDORRESPONSAVEL"_s, u"1"_s);
    vendedor(u"0003"_s, u"P"_s, u"CODVENDEDORRESPONSAVEL"_s, u"1"_s);
    vendedor(u"0009"_s, u"V"_s);
    abrir();

    // A third agent is refused.
    estado.Opcao = u"I"_s;
    tipos->ReabrirListas(QString());
    visao.DefinirIndice(u"TipoVendedor"_s, kPrepostoTT);
    tipos->TipoVendedorClick();
    visao.DefinirTexto(u"CodVendedorResponsavel"_s, u"1"_s);
    // The exit is simulated as one made with Enter.
    estado.UltimaTecla = 13;
    tipos->CodVendedorResponsavelExit();
    // The typed 1 has been completed to 0001, and the refusal then empties the field.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O vendedor 0001 - VENDEDOR 0001 não possui links disponíveis para "
                                               "um novo cadastro de presposto."_s));
    EXPECT_EQ(visao.Texto(u"CodVendedorResponsavel"_s), QString());

    // The same when the seller is chosen in the list.
    dialogos.limpar();
    // Position 0 of the list is seller 0001, so this goes through the same limit by the other way
    // in.
    visao.DefinirIndice(u"MostraVendedorResponsavel"_s, 0);
    tipos->MostraVendedorResponsavelClick();
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(visao.Texto(u"CodVendedorResponsavel"_s), QString());

    // An agent of that seller is altered: it is not counted.
    dialogos.limpar();
    // Agent 0002 is itself one of the two. Leaving it out counts just 0003, and 1 of 2 places is
    // taken, so the record can be saved again.
    mostrar(u"0002"_s, u"A"_s);
    EXPECT_EQ(visao.Texto(u"CodVendedorResponsavel"_s), u"0001"_s);
    EXPECT_EQ(visao.Indice(u"MostraVendedorResponsavel"_s), 0);
    EXPECT_TRUE(tipos->ValidarGravacao());

    // A seller without a links number takes any number of agents; an
    // unknown one is refused.
    visao.DefinirTexto(u"CodVendedorResponsavel"_s, u"9"_s);
    // The code 9 is completed to 0009, whose row has no number of links; that means no limit, not
    // zero places.
    EXPECT_TRUE(tipos->FValidaVendedorResponsavel());
    visao.DefinirTexto(u"CodVendedorResponsavel"_s, u"0077"_s);
    EXPECT_FALSE(tipos->FValidaVendedorResponsavel());
    // The list was cleared before agent 0002 was shown, so a single message also proves that the
    // accepted steps in between raised none.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Vendedor não cadastrado!"_s));
    EXPECT_EQ(visao.Focado(), u"CodVendedorResponsavel"_s);
}

TEST_F(TiposVendedorTeste, DesativarResponsavelDesativaSeusPrepostos)
{
    // Three groups: 0001 with agents 0002 and 0003, 0004 with agent 0005, and 0006 with none. The
    // second must come through unchanged and the third must bring no warning.
    vendedor(u"0001"_s, u"V"_s);
    vendedor(u"0002"_s, u"P"_s, u"CODVENDEDORRESPONSAVEL"_s, u"1"_s);
    vendedor(u"0003"_s, u"P"_s, u"CODVENDEDORRESPONSAVEL"_s, u"1"_s);
    vendedor(u"0004"_s, u"V"_s);
    vendedor(u"0005"_s, u"P"_s, u"CODVENDEDORRESPONSAVEL"_s, u"4"_s);
    vendedor(u"0006"_s, u"V"_s);
    abrir();
    estado.Usavendedor2 = u"S"_s;
    mostrar(u"0001"_s, u"A"_s);

    visao.DefinirTexto(u"Desativado"_s, u"S"_s);
    tipos->DesativadoClick();
    // The click gives the warning; the agents' rows are checked after GravarSeguimentos below.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Caso este vendedor seja desativado, todos os seus prepostos "
                                               "vinculados também serão desativados!"_s));

    cn->ExecutarEmTransacao([&] { tipos->GravarSeguimentos(u"0001"_s, true); });
    // Just 0002 and 0003 turn to N. Seller 0001 still reads S because its own row is not written
    // by GravarSeguimentos. The inner ORDER BY gives the joined text its order.
    EXPECT_EQ(banco.valor(u"SELECT LIST(CODVENDEDOR || ATIVO) FROM (SELECT CODVENDEDOR, ATIVO FROM VENDEND "
                          "ORDER BY CODVENDEDOR)"_s)
                  .toString(),
              u"0001S,0002N,0003N,0004S,0005S,0006S"_s);

    // A seller without agents is not warned about.
    dialogos.limpar();
    mostrar(u"0006"_s, u"A"_s);
    visao.DefinirTexto(u"Desativado"_s, u"S"_s);
    tipos->DesativadoClick();
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(TiposVendedorTeste, SupervisorDentroDaRedeRecusado)
{
    // 0001 -> 0002 -> 0003; 0004 and 0005 name each other.
    vendedor(u"0003"_s, u"R"_s);
    // The last argument goes into the SQL as written, so a text value brings its own quotes.
    vendedor(u"0002"_s, u"R"_s, u"CODSUPERVISOR"_s, u"'0003'"_s);
    vendedor(u"0001"_s, u"R"_s, u"CODSUPERVISOR"_s, u"'0002'"_s);
    vendedor(u"0004"_s, u"S"_s, u"CODSUPERVISOR"_s, u"'0005'"_s);
    vendedor(u"0005"_s, u"S"_s, u"CODSUPERVISOR"_s, u"'0004'"_s);
    abrir(true);
    estado.Opcao = u"A"_s;
    // The seller being altered is 0003, the top of the chain. Whoever reaches it by following
    // supervisors is already below it.
    visao.DefinirTexto(u"CodVendedor"_s, u"0003"_s);
    visao.DefinirIndice(u"TipoVendedor"_s, kVendedorTT);

    // 0001 and 0002 lead up to 0003, and 0003 would be its own supervisor, so all three are
    // refused. 0004 and 0005 point at each other without meeting 0003: the search must end on that
    // loop and accept. 0099 has no row and so isn't in the network; this check doesn't refuse it.
    struct Caso {
        const char* Supervisor;
        bool Aceito;
    } casos[] = {{"0001", false}, {"0002", false}, {"0003", false}, {"0004", true}, {"0099", true}};
    for (const Caso& c : casos)
        EXPECT_EQ(tipos->FSupervisorForaDaRede(QLatin1String(c.Supervisor)), c.Aceito) << c.Supervisor;

    visao.DefinirTexto(u"CodSupervisor"_s, u"0001"_s);
    // The same rule applied on saving: the refusal also empties the field and puts the focus on
    // it.
    EXPECT_FALSE(tipos->ValidarGravacao());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O supervisor selecionado não pode estar contido na rede deste vendedor!"_s));
    EXPECT_EQ(visao.Texto(u"CodSupervisor"_s), QString());
    EXPECT_EQ(visao.Focado(), u"CodSupervisor"_s);

    // A network seller needs its supplier.
    dialogos.limpar();
    visao.DefinirIndice(u"TipoVendedor"_s, kRedeTT);
    tipos->TipoVendedorClick();
    // CodFornec was never filled in this test, so the supplier is the first thing missing for a
    // "Rede" seller.
    EXPECT_FALSE(tipos->ValidarGravacao());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor não pode ficar em branco!"_s));
    EXPECT_EQ(visao.Focado(), u"CodFornec"_s);
}

TEST_F(TiposVendedorTeste, SupervisorDigitadoComEnter)
{
    vendedor(u"0008"_s, u"S"_s);
    vendedor(u"0009"_s, u"V"_s);
    abrir();
    estado.UltimaTecla = 13;
    visao.DefinirTexto(u"CodSupervisor"_s, u"8"_s);
    tipos->CodSupervisorExit();
    EXPECT_EQ(visao.Texto(u"CodSupervisor"_s), u"0008"_s);
    // 0008 is the one supervisor stored, hence position 0; the ordinary seller 0009 is not in this
    // list.
    EXPECT_EQ(visao.Indice(u"MostraSupervisor"_s), 0);

    // A seller that is no supervisor.
    visao.DefinirTexto(u"CodSupervisor"_s, u"9"_s);
    // The code 9 belongs to an existing seller, but of type V, so it is refused just as an unknown
    // code would be.
    tipos->CodSupervisorExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Supervisor não cadastrado!"_s));
    EXPECT_EQ(visao.Texto(u"CodSupervisor"_s), QString());
}

TEST_F(TiposVendedorTeste, ListaDePrecos)
{
    abrir();
    struct Caso {
        int Indice;
        // The codes aren't position plus one after the third item: "Preço 4" is 5, "Preço Médio"
        // is 7 and "Preço Custo" is 6. Working the code out from the position would store the
        // wrong price.
        int Codigo;
    } casos[] = {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 7}, {5, 6}};
    for (const Caso& c : casos) {
        // Starts from 9, a code that no position gives, so each expected value must have been
        // written by the call.
        QVariantHash l{{u"PRECOVENDEDOR"_s, 9}};
        visao.DefinirIndice(u"CBPrecoVendedor"_s, c.Indice);
        tipos->PreencherGravacao(l);
        EXPECT_EQ(l.value(u"PRECOVENDEDOR"_s).toInt(), c.Codigo) << c.Indice;
        // Clears the choice first; otherwise the position left by the saving half would make the
        // reading half pass by itself.
        visao.DefinirIndice(u"CBPrecoVendedor"_s, -1);
        tipos->Mostrar({{u"TIPOVENDEDOR"_s, u"V"_s}, {u"PRECOVENDEDOR"_s, c.Codigo}});
        EXPECT_EQ(visao.Indice(u"CBPrecoVendedor"_s), c.Indice) << c.Codigo;
    }
    // No choice keeps the stored code; an unknown code leaves the combo.
    QVariantHash l{{u"PRECOVENDEDOR"_s, 3}};
    // Position -1 means no choice, and the row then keeps the 3 it came with.
    visao.DefinirIndice(u"CBPrecoVendedor"_s, -1);
    tipos->PreencherGravacao(l);
    EXPECT_EQ(l.value(u"PRECOVENDEDOR"_s).toInt(), 3);
    visao.DefinirIndice(u"CBPrecoVendedor"_s, 2);
    // No position has code 4, so the choice made before the call, 2, stays.
    tipos->Mostrar({{u"TIPOVENDEDOR"_s, u"V"_s}, {u"PRECOVENDEDOR"_s, 4}});
    EXPECT_EQ(visao.Indice(u"CBPrecoVendedor"_s), 2);
}

TEST_F(TiposVendedorTeste, FornecedorDigitado)
{
    abrir(true);
    estado.Opcao = u"A"_s;
    // The typed 7 is completed with zeros to the six digits of a supplier code, 000007, before the
    // name is looked up.
    visao.DefinirTexto(u"CodFornec"_s, u"7"_s);
    tipos->CodFornecExit();
    EXPECT_EQ(visao.Texto(u"CodFornec"_s), u"000007"_s);
    EXPECT_EQ(visao.Texto(u"MostraFornec"_s), u"FORNECEDOR SETE LTDA"_s);

    // A quote in the code is only a value.
    for (const QString& codigo : {u"12"_s, u"1' OR '1'='1"_s}) {
        dialogos.limpar();
        visao.DefinirTexto(u"CodFornec"_s, codigo);
        // Both codes must give the same refusal. If the quoted text became part of the SQL
        // condition, it would match a supplier and be accepted.
        EXPECT_FALSE(tipos->FValidaFornecedor());
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código do fornecedor não cadastrado!"_s));
        EXPECT_EQ(visao.Texto(u"CodFornec"_s), QString());
        EXPECT_EQ(visao.Texto(u"MostraFornec"_s), QString());
        EXPECT_EQ(visao.Focado(), u"CodFornec"_s);
    }

    // Enter on an empty code opens the search.
    visao.fornecedorEscolhido = u"000007"_s;
    // CodFornec is already empty, left so by the refusals above. The search then returns the
    // supplier set in fornecedorEscolhido.
    estado.UltimaTecla = 13;
    tipos->CodFornecExit();
    EXPECT_EQ(visao.pesquisasFornecedor, 1);
    EXPECT_EQ(visao.Texto(u"MostraFornec"_s), u"FORNECEDOR SETE LTDA"_s);
    // The key is consumed, so a later exit from the field doesn't take the same Enter for a new
    // request to search.
    EXPECT_EQ(estado.UltimaTecla, 0);
}

TEST_F(TiposVendedorTeste, ImportaDadosDoFornecedor)
{
    abrir(true);
    estado.Opcao = u"I"_s;
    visao.DefinirTexto(u"CodFornec"_s, u"000007"_s);
    // The answer to the question is set before the click, because btnImportarClick asks and goes
    // on in the same call.
    dialogos.responder(true);
    tipos->btnImportarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja importar os dados do fornecedor 000007?"_s));
    // The telephone is compared through FFormataTelefone, as the import has to format it, whereas
    // CGCCPF stays plain digits and gets its punctuation from the mask checked below.
    const QPair<const char*, QString> campos[] = {
        {"Nome", u"FORNECEDOR SETE LTDA"_s}, {"CodTipoPes", u"J"_s},     {"Endereco", u"RUA DAS PALMAS 10"_s},
        {"Cep", u"13010-000"_s},             {"Bairro", u"CENTRO"_s},    {"Estado", u"SP"_s},
        {"CodCidade", u"00123"_s},           {"Telefone", FFormataTelefone(u"1932324545"_s)},
        {"EMail", u"sete@fornecedor.com.br"_s}, {"InscEst", u"123456789"_s}, {"CGCCPF", u"11222333000181"_s},
    };
    for (const auto& [campo, valor] : campos)
        EXPECT_EQ(visao.Texto(QLatin1String(campo)), valor) << campo;
    EXPECT_EQ(visao.mascaras[u"CGCCPF"_s], u"99.999.999/9999-99;0;_"_s);
    // Filling the city and person type from code must still run their validations, and once each.
    EXPECT_EQ(motor.validacoesCidade, 1);
    EXPECT_EQ(motor.validacoesTipoPessoa, 1);

    // No supplier: nothing asked.
    dialogos.limpar();
    visao.DefinirTexto(u"CodFornec"_s, QString());
    // With no supplier the refusal is the sole message: the question about importing doesn't come
    // up.
    tipos->btnImportarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor não pode ficar em branco!"_s));
}

TEST_F(TiposVendedorTeste, NiveisPertencemARede)
{
    // A network seller with three levels and, below, an ordinary seller with one level that
    // doesn't belong to it. The pair shows which rows each step keeps.
    vendedor(u"0001"_s, u"R"_s, u"CODFORNEC"_s, u"'000007'"_s);
    vendedor(u"0002"_s, u"V"_s);
    for (int n = 1; n <= 3; ++n)
        banco.executar(u"INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL, COMISSAOVALOR, COMISSAOPERCENTUAL) VALUES "
                       "('0001', %1, 0, 2)"_s.arg(n));
    banco.executar(u"INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL, COMISSAOVALOR, COMISSAOPERCENTUAL) VALUES "
                   "('0002', 1, 0, 2)"_s);
    abrir(true);
    // Counts the seller's rows in the table itself, so the checks don't rely on what the screen
    // shows.
    const auto niveis = [&](const char* Cod) {
        return banco.valor(u"SELECT COUNT(*) FROM COMISSAONIVEL WHERE CODVENDEDOR = '%1'"_s.arg(QLatin1String(Cod)))
            .toInt();
    };

    mostrar(u"0001"_s);
    EXPECT_EQ(visao.Indice(u"TipoVendedor"_s), kRedeTT);
    // The number of levels is the count of the seller's stored rows, here 3.
    EXPECT_EQ(visao.Texto(u"Nivel"_s), u"3"_s);
    EXPECT_EQ(visao.Texto(u"MostraFornec"_s), u"FORNECEDOR SETE LTDA"_s);
    EXPECT_TRUE(visao.Visivel(u"pnlNetworkMarketing"_s));

    // The levels dialog takes the count and the code, once the code is
    // accepted.
    estado.Opcao = u"A"_s;
    // First a refused code, which must keep the dialog closed, then an accepted one.
    motor.codigoValido = false;
    tipos->btnComissaoClick();
    EXPECT_TRUE(visao.niveisAbertos.isEmpty());
    motor.codigoValido = true;
    tipos->btnComissaoClick();
    ASSERT_EQ(visao.niveisAbertos.size(), 1);
    EXPECT_EQ(visao.niveisAbertos[0], qMakePair(3, u"0001"_s));

    // Cancelling keeps a stored network seller's levels, not another's.
    tipos->PCancelaComissaoNivel(u"0001"_s);
    // The screen still shows 0001 as "Rede", yet the levels of 0002 are removed: cancelling goes
    // by the type stored for the given code.
    tipos->PCancelaComissaoNivel(u"0002"_s);
    EXPECT_EQ(niveis("0001"), 3);
    EXPECT_EQ(niveis("0002"), 0);

    // Saved as "Rede" it keeps them; as another type it loses them.
    cn->ExecutarEmTransacao([&] { tipos->GravarSeguimentos(u"0001"_s, true); });
    EXPECT_EQ(niveis("0001"), 3);
    visao.DefinirIndice(u"TipoVendedor"_s, kVendedorTT);
    // Choosing another type puts the level back to 1 on the screen.
    tipos->TipoVendedorClick();
    EXPECT_EQ(visao.Texto(u"Nivel"_s), u"1"_s);
    // Here the type chosen on the screen decides, not the stored R, so the three rows are deleted.
    cn->ExecutarEmTransacao([&] { tipos->GravarSeguimentos(u"0001"_s, true); });
    EXPECT_EQ(niveis("0001"), 0);
}

TEST_F(TiposVendedorTeste, RedeGravadaSemNetworkMarketing)
{
    vendedor(u"0001"_s, u"R"_s);
    banco.executar(u"INSERT INTO COMISSAONIVEL (CODVENDEDOR, NIVEL, COMISSAOVALOR, COMISSAOPERCENTUAL) VALUES "
                   "('0001', 1, 0, 2)"_s);
    // Opened without the network, so the list has no "Rede" item, although the stored seller is of
    // that type.
    abrir(false);
    mostrar(u"0001"_s, u"A"_s);
    // No item can be selected, but TipoSelecionado still answers R. Falling back to "Vendedor"
    // here would change the seller's type on a plain save.
    EXPECT_EQ(visao.Indice(u"TipoVendedor"_s), -1);
    EXPECT_EQ(tipos->TipoSelecionado(), u"R"_s);
    QVariantHash l = linha(u"0001"_s);
    tipos->PreencherGravacao(l);
    EXPECT_EQ(l.value(u"TIPOVENDEDOR"_s).toString(), u"R"_s);
    // The levels follow the kept type: saving as R leaves the one stored row in place.
    cn->ExecutarEmTransacao([&] { tipos->GravarSeguimentos(u"0001"_s, true); });
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM COMISSAONIVEL"_s).toInt(), 1);

    // Any other letter, or none, shows "Vendedor".
    for (const QString& letra : {u"X"_s, QString()}) {
        // This fallback is for letters that are not a known type; R is known even while its item
        // is missing.
        tipos->Mostrar({{u"TIPOVENDEDOR"_s, letra}});
        EXPECT_EQ(visao.Indice(u"TipoVendedor"_s), kVendedorTT);
        EXPECT_EQ(tipos->TipoSelecionado(), u"V"_s);
    }
}

TEST_F(TiposVendedorTeste, MetasAbremConformeAOpcao)
{
    abrir();
    visao.DefinirTexto(u"CodVendedor"_s, u"0001"_s);
    visao.DefinirTexto(u"Nome"_s, u"ANA"_s);
    // Without the setting, the button opens the commissions by target, titled with the code and
    // name on the screen.
    tipos->btMetaClick();
    EXPECT_THAT(visao.comissoesPorMeta, ElementsAre(u"0001 - ANA"_s));

    // The setting is handed over on opening, so the object is dropped and built again. The screen
    // keeps its texts, which is why the code and name aren't typed a second time.
    tipos.reset();
    abrir(false, true, u"MetasVendedorPorValor=S\n"_s);
    tipos->btMetaClick();
    EXPECT_THAT(visao.metasPorMes, ElementsAre(u"0001 - ANA"_s));
}
