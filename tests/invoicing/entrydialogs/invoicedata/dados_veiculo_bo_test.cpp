// The vehicle data of an invoice item: stored codes to list positions, the
// checks of the fields and the record written back.
#include "invoicing/entrydialogs/invoicedata/dados_veiculo_bo.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_dados_veiculo_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a set of fields that passes Verifica, so a test can spoil one of them and know that any
// refusal comes from that change. The combo fields hold list positions, not codes: operation 0 is
// saved as "1", fuel 1 as "02" and vehicle type 4 as "06". Fields not set here, such as Lotacao
// and Cilindradas, stay empty and are still accepted.
dadosVeiculo::TCamposVeiculo completo()
{
    dadosVeiculo::TCamposVeiculo c;
    c.TipoOperacao = 0;
    c.Chassi = u"9BWZZZ377VT004251"_s;
    c.Cor = u"A1"_s;
    c.DescCor = u"AZUL"_s;
    // The highest power accepted; 10000 is refused in the checks below.
    c.Potencia = u"9999"_s;
    c.Serie = u"123"_s;
    c.TipoCombustivel = 1;
    c.NumeroMotor = u"M1"_s;
    // The model year may be later than the year of manufacture but not earlier.
    c.AnoModeloFabricacao = u"2024"_s;
    c.AnoFabricacao = u"2023"_s;
    c.TipoPintura = u"S"_s;
    c.TipoVeiculo = 4;
    c.EspecieVeiculo = 0;
    c.CondicaoVIN = 1;
    c.CondicaoVeiculo = 0;
    c.CodMarcaModelo = u"123456"_s;
    c.CodigoCor = 1;
    c.Restricao = 0;
    c.InfoAdicProduto = u"x"_s;
    return c;
}

// A position is not simply the code less two, because the list has gaps. 02 to 08 take 0 to 6, 09
// is missing, 10 and 11 take 7 and 8, 12 is missing, 13 and 14 take 9 and 10, 15 and 16 are
// missing, and 17 starts again at 11. By 26 the position is 20.
TEST(DadosVeiculo, PosicaoDoTipoDeVeiculo)
{
    const QList<QPair<QString, int>> casos = {{u"02"_s, 0},  {u"08"_s, 6},  {u"10"_s, 7},  {u"11"_s, 8},  {u"13"_s, 9},
                                              {u"14"_s, 10}, {u"17"_s, 11}, {u"26"_s, 20}, {u"09"_s, -1}, {u"12"_s, -1},
                                              {u"15"_s, -1}, {u"16"_s, -1}, {{}, -1}};
    for (const auto& [codigo, posicao] : casos) {
        EXPECT_EQ(dadosVeiculo::FIndiceTipoVeiculo(codigo), posicao) << codigo.toStdString();
        if (posicao >= 0) {
            // Checks the other direction too: the text at that position must begin with the same
            // code, so list and lookup cannot drift apart unnoticed.
            EXPECT_EQ(dadosVeiculo::TiposVeiculo().at(posicao).left(2), codigo);
        }
    }
}

// Loads a record into list positions, then saves positions back into a record. Most expectations
// use a code that differs from its position, so mixing up the two would show.
TEST(DadosVeiculo, RegistroIdaEVolta)
{
    TPedidoiVeiculo v;
    v.SetTipoOperacao(u"0"_s);
    v.SetRestricao(u"9"_s);
    // Code 12 is not in the list of vehicle types, so it loads as -1, the same value that Verifica
    // refuses as blank.
    v.SetTipoVeiculo(u"12"_s);
    v.SetCondicaoVIN(u"R"_s);
    v.SetCombustivel(u"18"_s);
    dadosVeiculo::TCamposVeiculo c = dadosVeiculo::Carrega(v);
    // Code "0" is looked up by its text: position 0 of this list belongs to code "1", as the save
    // below shows.
    EXPECT_EQ(dadosVeiculo::TiposOperacao().at(c.TipoOperacao), u"0 - OUTROS"_s);
    EXPECT_EQ(dadosVeiculo::Restricoes().at(c.Restricao), u"9 - OUTRAS."_s);
    EXPECT_EQ(dadosVeiculo::CondicoesVIN().at(c.CondicaoVIN), u"REMARCADO"_s);
    EXPECT_EQ(dadosVeiculo::Combustiveis().at(c.TipoCombustivel), u"18 - GASOLINA/ELÉTRICO"_s);
    EXPECT_EQ(c.TipoVeiculo, -1);

    c = completo();
    // Position 5 is saved as code 9, and loading the saved record must lead back to position 5.
    c.Restricao = 5;
    // An empty power is saved as "0", like the engine size and seating that completo() leaves
    // empty, whereas an empty wheelbase stays empty.
    c.Potencia.clear();
    TPedidoiVeiculo gravado;
    dadosVeiculo::Grava(c, gravado);
    EXPECT_EQ(gravado.GetRestricao(), u"9"_s);
    EXPECT_EQ(gravado.GetPotenciaMotor(), u"0"_s);
    EXPECT_EQ(gravado.GetCilindradas(), u"0"_s);
    EXPECT_EQ(gravado.GetDistanciaEntreEixos(), QString());
    EXPECT_EQ(gravado.GetLotacao(), u"0"_s);
    EXPECT_EQ(gravado.GetTipoVeiculo(), u"06"_s);
    EXPECT_EQ(gravado.GetCombustivel(), u"02"_s);
    EXPECT_EQ(gravado.GetCondicaoVIN(), u"N"_s);
    EXPECT_EQ(gravado.GetTipoOperacao(), u"1"_s);
    EXPECT_EQ(dadosVeiculo::Carrega(gravado).Restricao, 5);
}

// Each case starts from valid fields, and Verifica must report the first problem it meets: the
// name of the control concerned and the message for it.
TEST(DadosVeiculo, ChecagensNaOrdemDoOk)
{
    EXPECT_TRUE(dadosVeiculo::Verifica(completo()).vazia());
    using Ajuste = void (*)(dadosVeiculo::TCamposVeiculo&);
    struct Caso {
        // A lambda without captures converts to this plain function pointer, which lets the cases
        // sit in a simple table.
        Ajuste ajuste;
        QString controle, mensagem;
    };
    const QList<Caso> casos = {
        {[](auto& c) { c.TipoOperacao = -1; }, u"cmbTipoOperacao"_s, u"Tipo de operação não pode ficar em branco."_s},
        {[](auto& c) { c.Potencia = u"10000"_s; }, u"edtPotencia"_s,
         u"Potência do veículo não pode ser maior que 9999."_s},
        {[](auto& c) { c.Cilindradas = u"-5"_s; }, u"edtCilindradas"_s, u"Campo não pode ser negativo."_s},
        {[](auto& c) { c.PesoBruto = u"10000"_s; }, u"edtPesoBruto"_s,
         u"Peso bruto do veículo não pode ser maior que 9.999,9999."_s},
        {[](auto& c) { c.AnoModeloFabricacao = u"abc"_s; }, u"edtAnoModeloFabricacao"_s,
         u"Ano modelo de fabricação não pode ficar em branco."_s},
        {[](auto& c) {
             // Both years are changed so that each is valid by itself; just their order, 2024
             // after 2023, is wrong.
             c.AnoFabricacao = u"2024"_s;
             c.AnoModeloFabricacao = u"2023"_s;
         },
         u"edtAnoFabricacao"_s, u"O ano de fabricação não pode ser maior que o ano modelo de fabricação."_s},
        {[](auto& c) { c.TipoPintura = u" "_s; }, u"edtTipoPintura"_s, u"Tipo de pintura não pode ficar em branco."_s},
        {[](auto& c) { c.TipoVeiculo = -1; }, u"cmbTipoVeiculo"_s, u"Tipo de veículo não pode ficar em branco."_s},
        {[](auto& c) { c.InfoAdicProduto.clear(); }, u"memoInfoAdicProduto"_s,
         u"Informações adicionais do produto não pode ficar em branco."_s},
        {[](auto& c) {
             // Two fields are wrong here, and the chassis must be the one reported because it is
             // checked before the vehicle type.
             c.Chassi.clear();
             c.TipoVeiculo = -1;
         },
         u"edtChassi"_s, u"Chassi não pode ficar em branco."_s},
    };
    for (const Caso& k : casos) {
        // A fresh copy for each case, so the damage done by one does not reach the next.
        auto c = completo();
        k.ajuste(c);
        const auto r = dadosVeiculo::Verifica(c);
        EXPECT_EQ(r.Controle, k.controle);
        EXPECT_EQ(r.Mensagem, k.mensagem);
    }
}

TEST(DadosVeiculo, TextoPadraoContadorEPreenchimento)
{
    auto c = completo();
    // completo() leaves the seating empty; it is filled here so that the passenger part of the
    // text has a value to show.
    c.Lotacao = u"5"_s;
    // The parts are joined by "|" and positions are turned into their list texts. The power 9999
    // is formatted as 9.999,00, and the Renavam part takes its 123 from Serie.
    EXPECT_EQ(
        dadosVeiculo::InfoAdicionalPadrao(c),
        u"Tipo: 1 - VENDA CONCESSIONÁRIA|Especie: 1 - PASSAGEIRO|Renavam: 123|Potencia: 9.999,00"
        u"|Nro.Passageiros: 5|Marca: 123456|Combustivel: 02 - GASOLINA|Cor externa: AZUL|Fabr/Modelo: 2023/2024"_s);
    // The text has five characters counting the line break, but 500 less 496 is 4, so the break is
    // not counted.
    EXPECT_EQ(dadosVeiculo::Contador(u"ab\ncd"_s), u"Restam 496/500 caracteres"_s);

    // Power and gross weight alone do not count as filled data, even with values in them; the year
    // of manufacture does.
    dadosVeiculo::TCamposVeiculo vazio;
    vazio.Potencia = u"100"_s;
    vazio.PesoBruto = u"3"_s;
    EXPECT_FALSE(dadosVeiculo::DadosPreenchidos(vazio));
    vazio.AnoFabricacao = u"2020"_s;
    EXPECT_TRUE(dadosVeiculo::DadosPreenchidos(vazio));
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_dados_veiculo_bo_test
