/*
 * Moves the vehicle data of an order item between its stored codes and the form's fields, and
 * checks what was typed. Carrega turns stored codes into positions in the choice lists, and Grava
 * cuts the codes back out of the entry texts, so the order and the leading characters of each list
 * are part of the stored format. Verifica walks the controls in order and returns the first
 * refusal; Grava does not check anything itself, so validation has to come before it. The
 * remaining functions build the default additional text, count its remaining characters and tell
 * whether the form holds data.
 */
#include "invoicing/entrydialogs/invoicedata/dados_veiculo_bo.h"

#include "core/texto/formato_br.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"

using namespace Qt::Literals::StringLiterals;

namespace dadosVeiculo {

namespace veiculo_detalhe {

// Prefixes each name with its position counted from 1, in two digits: the first becomes "01 -
// ...", the tenth "10 - ...". Inserting or reordering names therefore changes the codes that Grava
// stores and that porCodigo looks up.
QStringList comCodigos(const QStringList& Nomes)
{
    QStringList r;
    for (int i = 0; i < Nomes.size(); ++i)
        r << QString::number(i + 1).rightJustified(2, u'0') + u" - "_s + Nomes.at(i);
    return r;
}

// Blank text, text with decimals such as "12,5" and numbers too large for an int all read as 0, so
// callers cannot tell them from a typed zero.
int inteiro(const QString& Texto)
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Text the number reader gives no value for counts as 0, as in inteiro.
double decimal(const QString& Texto)
{
    return formatoBR::lerNumero(Texto.trimmed()).value_or(0);
}

bool branco(const QString& Texto)
{
    return Texto.trimmed().isEmpty();
}

// No choice (-1) or a position past the end gives an empty string, which Grava then stores as an
// empty code.
QString entrada(const QStringList& Lista, int Indice)
{
    return Indice >= 0 && Indice < Lista.size() ? Lista.at(Indice) : QString();
}

// Turns a position outside the list into -1, the value that means nothing is chosen.
int posicao(const QStringList& Lista, int Indice)
{
    return Indice >= 0 && Indice < Lista.size() ? Indice : -1;
}

// Fits only lists whose codes run from 1 without gaps, since the position is the code minus 1:
// "02" gives 1. Code 0, a code past the end and text that is not a number give -1. Lists with a
// zero code or with gaps need their own mapping, as in Carrega and FIndiceTipoVeiculo.
int porCodigo(const QStringList& Lista, const QString& Codigo)
{
    bool ok = false;
    const int v = Codigo.trimmed().toInt(&ok);
    return ok ? posicao(Lista, v - 1) : -1;
}

const QString kNegativo = u"Campo não pode ser negativo."_s;

// Limits are inclusive: with a maximum of 9999, 9999 passes and 10000 is refused. Blank or
// unreadable text reads as 0 and passes, so this makes no field mandatory.
TRecusa inteiroAte(const QString& Controle, const QString& Texto, int Maximo, const QString& Acima)
{
    const int v = inteiro(Texto);
    if (v < 0)
        return {Controle, kNegativo};
    if (v > Maximo)
        return {Controle, Acima};
    return {};
}

// Blank text reads as 0 and passes here too.
TRecusa decimalAte(const QString& Controle, const QString& Texto, const QString& Acima)
{
    if (inteiro(Texto) < 0 || decimal(Texto) < 0)
        return {Controle, kNegativo};
    // The small tolerance keeps a typed 9999,9999 from being refused through binary rounding,
    // while 10000 still exceeds the limit.
    if (decimal(Texto) > 9999.9999 + 1e-9)
        return {Controle, Acima};
    return {};
}

// The caller decides what empty means: an index below 0 for the choice lists, branco for typed
// text.
TRecusa preenchido(const QString& Controle, bool Vazio, const QString& Mensagem)
{
    if (Vazio)
        return {Controle, Mensagem};
    return {};
}

// Zero and text that is not a whole number get the same message as a blank field; only a negative
// number gets its own. There is no check on the number of digits or on a plausible range.
TRecusa ano(const QString& Controle, const QString& Texto, const QString& EmBranco)
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    if (!ok || v == 0)
        return {Controle, EmBranco};
    if (v < 0)
        return {Controle, kNegativo};
    return {};
}

}  // namespace veiculo_detalhe

using namespace veiculo_detalhe;

// Code 0 stands last, at position 3, so porCodigo cannot find it and Carrega handles it apart.
// Grava stores the first character of the entry.
const QStringList& TiposOperacao()
{
    static const QStringList l = {u"1 - VENDA CONCESSIONÁRIA"_s, u"2 - FATURAMENTO DIRETO PARA CONSUMIDOR"_s,
                                  u"3 - VENDA DIRETA PARA GRANDES CONSUMIDORES"_s, u"0 - OUTROS"_s};
    return l;
}

// The codes 01 to 18 come from the order of the names.
const QStringList& Combustiveis()
{
    static const QStringList l = comCodigos(
        {u"ÁLCOOL"_s, u"GASOLINA"_s, u"DIESEL"_s, u"GASOGÊNIO"_s, u"GÁS METANO"_s, u"ELÉTRICO/FONTE INTERNA"_s,
         u"ELÉTRICO/FONTE EXTERNA"_s, u"GASOLINA/GÁS NATURAL COMBUSTÍVEL"_s, u"ÁLCOOL/GÁS NATURAL COMBUSTÍVEL"_s,
         u"DIESEL/GÁS NATURAL COMBUSTÍVEL"_s, u"VIDE/CAMPO/OBSERVAÇÃO"_s, u"ÁLCOOL/GÁS NATURAL VEICULAR"_s,
         u"GASOLINA/GÁS NATURAL VEICULAR"_s, u"DIESEL/GÁS NATURAL VEICULAR"_s, u"GÁS NATURAL VEICULAR"_s,
         u"ÁLCOOL/GASOLINA"_s, u"GASOLINA/ÁLCOOL/GÁS NATURAL VEICULAR"_s, u"GASOLINA/ELÉTRICO"_s});
    return l;
}

// The codes have gaps (no 09, 12, 15 or 16), so FIndiceTipoVeiculo maps them to positions; a
// change here needs the same change there. Grava stores the first two characters, so each entry
// must begin with its two-digit code.
const QStringList& TiposVeiculo()
{
    static const QStringList l = {u"02 - CICLOMOTO"_s,    u"03 - MOTONETA"_s,        u"04 - MOTOCICLO"_s,
                                  u"05 - TRICICLO"_s,     u"06 - AUTOMÓVEL"_s,       u"07 - MICRO-ÔNIBUS"_s,
                                  u"08 - ÔNIBUS"_s,       u"10 - REBOQUE"_s,         u"11- SEMIRREBOQUE"_s,
                                  u"13 - CAMIONETA"_s,    u"14 - CAMINHÃO"_s,        u"17 - CAMINHÃO TRATOR"_s,
                                  u"18 - TRATOR RODAS"_s, u"19 - TRATOR ESTEIRAS"_s, u"20 - TRATOR MISTO"_s,
                                  u"21 - QUADRICICLO"_s,  u"22 - ESP / ÔNIBUS"_s,    u"23 - CAMINHONETE"_s,
                                  u"24 - CARGA/CAM"_s,    u"25 - UTILITÁRIO"_s,      u"26 - MOTOR- CASA"_s};
    return l;
}

const QStringList& Especies()
{
    static const QStringList l = {u"1 - PASSAGEIRO"_s, u"2 - CARGA"_s,  u"3 - MISTO"_s,
                                  u"4 - CORRIDA"_s,    u"5 - TRAÇÃO"_s, u"6 - ESPECIAL"_s};
    return l;
}

// These entries carry no number: their first letter, R or N, is what gets stored.
const QStringList& CondicoesVIN()
{
    static const QStringList l = {u"REMARCADO"_s, u"NORMAL"_s};
    return l;
}

const QStringList& CondicoesVeiculo()
{
    static const QStringList l = {u"1 - ACABADO"_s, u"2 - INACABADO"_s, u"3 - SEMIACABADO"_s};
    return l;
}

// The codes 01 to 16 come from the order of the names.
const QStringList& CoresDenatran()
{
    static const QStringList l = comCodigos({u"AMARELO"_s, u"AZUL"_s, u"BEGE"_s, u"BRANCA"_s, u"CINZA"_s, u"DOURADA"_s,
                                             u"GRENÁ"_s, u"LARANJA"_s, u"MARROM"_s, u"PRATA"_s, u"PRETA"_s, u"ROSA"_s,
                                             u"ROXA"_s, u"VERDE"_s, u"VERMELHA"_s, u"FANTASIA"_s});
    return l;
}

// Codes 0 to 4 equal their positions, but code 9 stands at position 5, which Carrega translates.
const QStringList& Restricoes()
{
    static const QStringList l = {u"0 - NÃO HÁ"_s,
                                  u"1 - ALIENAÇÃO FIDUCIÁRIA"_s,
                                  u"2 - ARRENDAMENTO MERCANTIL"_s,
                                  u"3 - RESERVA DE DOMÍNIO"_s,
                                  u"4 - PENHOR DE VEÍCULOS"_s,
                                  u"9 - OUTRAS."_s};
    return l;
}

// Position in TiposVeiculo of a stored code, or -1 for a code that is not in that list. Each run
// of consecutive codes has its own offset, which grows by the number of codes skipped before it.
int FIndiceTipoVeiculo(const QString& Codigo)
{
    bool ok = false;
    const int c = Codigo.trimmed().toInt(&ok);
    if (!ok)
        return -1;
    // 02 gives 0 and 08 gives 6.
    if (c >= 2 && c <= 8)
        return c - 2;
    // With 09 missing, 10 gives 7 and 11 gives 8.
    if (c == 10 || c == 11)
        return c - 3;
    // With 12 missing too, 13 gives 9 and 14 gives 10.
    if (c == 13 || c == 14)
        return c - 4;
    // With 15 and 16 missing as well, 17 gives 11 and 26 gives 20, the last entry.
    if (c >= 17 && c <= 26)
        return c - 6;
    return -1;
}

// Reads the stored vehicle into form values. A stored code that matches no entry becomes -1, so
// the list shows no choice and VerificaCampo then refuses the field.
TCamposVeiculo Carrega(const TPedidoiVeiculo& V)
{
    TCamposVeiculo c;
    const QString operacao = V.GetTipoOperacao().trimmed();
    // porCodigo would turn "0" into position -1, so the last entry is picked by hand.
    c.TipoOperacao = operacao == u"0"_s ? 3 : porCodigo(TiposOperacao(), operacao);
    c.Chassi = V.GetChassi();
    c.Cor = V.GetCodigoCor();
    c.DescCor = V.GetDescricaoCor();
    c.Potencia = V.GetPotenciaMotor();
    c.Cilindradas = V.GetCilindradas();
    c.PesoLiquido = formatoBR::numero(V.GetPesoLiquido(), 4, false);
    c.PesoBruto = formatoBR::numero(V.GetPesoBruto(), 4, false);
    c.Serie = V.GetSerie();
    c.TipoCombustivel = porCodigo(Combustiveis(), V.GetCombustivel());
    c.NumeroMotor = V.GetNumeroMotor();
    c.CapMaximaTracao = formatoBR::numero(V.GetCapacidadeMaxTracao(), 4, false);
    c.DistEntreEixos = V.GetDistanciaEntreEixos();
    c.AnoModeloFabricacao = V.GetAnoModeloFabricacao();
    c.AnoFabricacao = V.GetAnoFabricacao();
    c.TipoPintura = V.GetTipoPintura();
    c.TipoVeiculo = FIndiceTipoVeiculo(V.GetTipoVeiculo());
    c.EspecieVeiculo = porCodigo(Especies(), V.GetEspecieVeiculo());
    // Everything but "R", a blank value included, selects NORMAL, so this field never loads as
    // unchosen.
    c.CondicaoVIN = V.GetCondicaoVIN().trimmed() == u"R"_s ? 0 : 1;
    c.CondicaoVeiculo = porCodigo(CondicoesVeiculo(), V.GetCondicaoVeiculo());
    c.CodMarcaModelo = V.GetCodigoMarcaModelo();
    c.CodigoCor = porCodigo(CoresDenatran(), V.GetCodigoCorDenatran());
    c.Lotacao = V.GetLotacao();
    const QString restricao = V.GetRestricao().trimmed();
    bool ok = false;
    const int r = restricao.toInt(&ok);
    // Code 9 has no matching position and goes to 5; the others use the code itself as position,
    // without the minus 1 of porCodigo. The ok test keeps blank text, which reads as 0, from
    // selecting "0 - NÃO HÁ".
    c.Restricao = restricao == u"9"_s ? 5 : (ok ? posicao(Restricoes(), r) : -1);
    c.InfoAdicProduto = V.GetInfAdProd();
    return c;
}

// Writes the form values into the vehicle, the reverse of Carrega. It overwrites every field it
// handles, so an unchosen list stores an empty code and a blank weight stores 0.
void Grava(const TCamposVeiculo& c, TPedidoiVeiculo& V)
{
    // The code is the start of the entry's text: "04 - MOTOCICLO" cut to 2 characters stores "04".
    // The length has to match the width of that list's codes.
    const auto inicio = [](const QStringList& Lista, int Indice, int Tamanho) {
        return entrada(Lista, Indice).left(Tamanho);
    };
    // Power, displacement and occupancy may be left blank on the form and are then stored as "0".
    const auto ouZero = [](const QString& Texto) { return branco(Texto) ? u"0"_s : Texto.trimmed(); };
    V.SetTipoOperacao(inicio(TiposOperacao(), c.TipoOperacao, 1));
    V.SetChassi(c.Chassi);
    V.SetCodigoCor(c.Cor);
    V.SetDescricaoCor(c.DescCor);
    V.SetPotenciaMotor(ouZero(c.Potencia));
    V.SetCilindradas(ouZero(c.Cilindradas));
    V.SetPesoLiquido(decimal(c.PesoLiquido));
    V.SetPesoBruto(decimal(c.PesoBruto));
    V.SetSerie(c.Serie);
    V.SetCombustivel(inicio(Combustiveis(), c.TipoCombustivel, 2));
    V.SetNumeroMotor(c.NumeroMotor);
    V.SetCapacidadeMaxTracao(decimal(c.CapMaximaTracao));
    // Unlike the fields that go through ouZero, a blank distance stays blank.
    V.SetDistanciaEntreEixos(c.DistEntreEixos.trimmed());
    V.SetAnoModeloFabricacao(c.AnoModeloFabricacao);
    V.SetAnoFabricacao(c.AnoFabricacao);
    V.SetTipoPintura(c.TipoPintura);
    V.SetTipoVeiculo(inicio(TiposVeiculo(), c.TipoVeiculo, 2));
    V.SetEspecieVeiculo(inicio(Especies(), c.EspecieVeiculo, 1));
    V.SetCondicaoVIN(inicio(CondicoesVIN(), c.CondicaoVIN, 1));
    V.SetCondicaoVeiculo(inicio(CondicoesVeiculo(), c.CondicaoVeiculo, 1));
    V.SetCodigoMarcaModelo(c.CodMarcaModelo);
    V.SetCodigoCorDenatran(inicio(CoresDenatran(), c.CodigoCor, 2));
    V.SetLotacao(ouZero(c.Lotacao));
    V.SetRestricao(inicio(Restricoes(), c.Restricao, 1));
    V.SetInfAdProd(c.InfoAdicProduto);
}

// The names are both the keys VerificaCampo compares and the control reported with a refusal, so
// they must match in both places: a name without a branch there passes unchecked. Their order
// decides which refusal the user sees first.
const QStringList& OrdemVerificacao()
{
    static const QStringList l = {u"cmbTipoOperacao"_s,
                                  u"edtChassi"_s,
                                  u"edtCor"_s,
                                  u"edtDescCor"_s,
                                  u"edtPotencia"_s,
                                  u"edtCilindradas"_s,
                                  u"edtPesoLiquido"_s,
                                  u"edtPesoBruto"_s,
                                  u"edtSerie"_s,
                                  u"cmbTipoCombustivel"_s,
                                  u"edtCapMaximaTracao"_s,
                                  u"edtDistEntreEixos"_s,
                                  u"edtNumeroMotor"_s,
                                  u"edtAnoModeloFabricacao"_s,
                                  u"edtAnoFabricacao"_s,
                                  u"edtTipoPintura"_s,
                                  u"cmbTipoVeiculo"_s,
                                  u"cmbEspecieVeiculo"_s,
                                  u"cmbCondicaoVIN"_s,
                                  u"cmbCondicaoVeiculo"_s,
                                  u"edtCodMarcaModelo"_s,
                                  u"cmbCodigoCor"_s,
                                  u"edtLotacao"_s,
                                  u"cmbRestricao"_s,
                                  u"memoInfoAdicProduto"_s};
    return l;
}

// Checks one control by name and returns an empty refusal when it is fine or the name is unknown.
// It takes all the fields because the manufacturing year is compared with the model year.
TRecusa VerificaCampo(const QString& n, const TCamposVeiculo& c)
{
    if (n == u"cmbTipoOperacao"_s)
        return preenchido(n, c.TipoOperacao < 0, u"Tipo de operação não pode ficar em branco."_s);
    if (n == u"edtChassi"_s)
        return preenchido(n, branco(c.Chassi), u"Chassi não pode ficar em branco."_s);
    if (n == u"edtCor"_s)
        return preenchido(n, branco(c.Cor), u"Cor não pode ficar em branco."_s);
    if (n == u"edtDescCor"_s)
        return preenchido(n, branco(c.DescCor), u"Descrição da cor não pode ficar em branco."_s);
    if (n == u"edtPotencia"_s)
        return inteiroAte(n, c.Potencia, 9999, u"Potência do veículo não pode ser maior que 9999."_s);
    if (n == u"edtCilindradas"_s)
        return inteiroAte(n, c.Cilindradas, 9999, u"Cilindrada do veículo não pode ser maior que 9999."_s);
    if (n == u"edtPesoLiquido"_s)
        return decimalAte(n, c.PesoLiquido, u"Peso líquido do veículo não pode ser maior que 9.999,9999."_s);
    if (n == u"edtPesoBruto"_s)
        return decimalAte(n, c.PesoBruto, u"Peso bruto do veículo não pode ser maior que 9.999,9999."_s);
    if (n == u"edtSerie"_s)
        return preenchido(n, branco(c.Serie), u"Série não pode ficar em branco."_s);
    if (n == u"cmbTipoCombustivel"_s)
        return preenchido(n, c.TipoCombustivel < 0, u"Tipo de combustível não pode ficar em branco."_s);
    if (n == u"edtCapMaximaTracao"_s)
        return decimalAte(n, c.CapMaximaTracao,
                          u"Capacidade máxima de tração do veículo não pode ser maior que 9.999,9999."_s);
    if (n == u"edtDistEntreEixos"_s)
        return inteiroAte(n, c.DistEntreEixos, 9999, u"Distância entre eixos não pode ser maior que 9999."_s);
    if (n == u"edtNumeroMotor"_s)
        return preenchido(n, branco(c.NumeroMotor), u"Número do motor não pode ficar em branco."_s);
    if (n == u"edtAnoModeloFabricacao"_s)
        return ano(n, c.AnoModeloFabricacao, u"Ano modelo de fabricação não pode ficar em branco."_s);
    if (n == u"edtAnoFabricacao"_s) {
        TRecusa r = ano(n, c.AnoFabricacao, u"Ano de fabricação não pode ficar em branco."_s);
        // Compared only once the year itself is valid. Equal years pass; 2024 against model year
        // 2023 is refused. A blank model year reads as 0 and would refuse any year here, but
        // Verifica checks the model year first and stops there.
        if (r.vazia() && inteiro(c.AnoFabricacao) > inteiro(c.AnoModeloFabricacao))
            r = {n, u"O ano de fabricação não pode ser maior que o ano modelo de fabricação."_s};
        return r;
    }
    if (n == u"edtTipoPintura"_s)
        return preenchido(n, branco(c.TipoPintura), u"Tipo de pintura não pode ficar em branco."_s);
    if (n == u"cmbTipoVeiculo"_s)
        return preenchido(n, c.TipoVeiculo < 0, u"Tipo de veículo não pode ficar em branco."_s);
    if (n == u"cmbEspecieVeiculo"_s)
        return preenchido(n, c.EspecieVeiculo < 0, u"Espécie de veículo não pode ficar em branco."_s);
    if (n == u"cmbCondicaoVIN"_s)
        return preenchido(n, c.CondicaoVIN < 0, u"Condição do VIN não pode ficar em branco."_s);
    if (n == u"cmbCondicaoVeiculo"_s)
        return preenchido(n, c.CondicaoVeiculo < 0, u"Condição do veículo não pode ficar em branco."_s);
    if (n == u"edtCodMarcaModelo"_s)
        return preenchido(n, branco(c.CodMarcaModelo), u"Código da marca/modelo não pode ficar em branco."_s);
    if (n == u"cmbCodigoCor"_s)
        return preenchido(n, c.CodigoCor < 0, u"Código da cor não pode ficar em branco."_s);
    // Only a negative number is refused; blank reads as 0 and there is no upper limit.
    if (n == u"edtLotacao"_s)
        return inteiro(c.Lotacao) < 0 ? TRecusa{n, kNegativo} : TRecusa{};
    if (n == u"cmbRestricao"_s)
        return preenchido(n, c.Restricao < 0, u"Restrição não pode ficar em branco."_s);
    if (n == u"memoInfoAdicProduto"_s)
        return preenchido(n, branco(c.InfoAdicProduto),
                          u"Informações adicionais do produto não pode ficar em branco."_s);
    return {};
}

// Stops at the first refusal, so later fields stay unchecked until that one is corrected. An empty
// result means that all the listed controls passed.
TRecusa Verifica(const TCamposVeiculo& Campos)
{
    for (const QString& controle : OrdemVerificacao()) {
        TRecusa r = VerificaCampo(controle, Campos);
        if (!r.vazia())
            return r;
    }
    return {};
}

// Joins the fields into one line separated by "|". List choices appear with their code, as in
// "Tipo: 1 - VENDA CONCESSIONÁRIA", and an unchosen list or blank text leaves its label with
// nothing after it.
QString InfoAdicionalPadrao(const TCamposVeiculo& c)
{
    QString t = u"Tipo: "_s + entrada(TiposOperacao(), c.TipoOperacao) + u"|Especie: "_s
                + entrada(Especies(), c.EspecieVeiculo) + u"|Renavam: "_s + c.Serie;
    // Power, displacement and passengers are left out altogether, label included, when blank, zero
    // or unreadable.
    if (decimal(c.Potencia) > 0)
        t += u"|Potencia: "_s + formatoBR::numero(decimal(c.Potencia), 2);
    if (decimal(c.Cilindradas) > 0)
        t += u"|Cilindrada:"_s + formatoBR::numero(decimal(c.Cilindradas), 2);
    if (inteiro(c.Lotacao) > 0)
        t += u"|Nro.Passageiros: "_s + c.Lotacao;
    t += u"|Marca: "_s + c.CodMarcaModelo + u"|Combustivel: "_s + entrada(Combustiveis(), c.TipoCombustivel)
         + u"|Cor externa: "_s + c.DescCor + u"|Fabr/Modelo: "_s + c.AnoFabricacao + u"/"_s + c.AnoModeloFabricacao;
    return t;
}

// Line breaks do not count towards the 500: "AB", a line break and "C" leave 497. Nothing is cut
// off here, so a text of 510 characters shows -10.
QString Contador(const QString& Texto)
{
    QString t = Texto;
    t.remove(u'\r').remove(u'\n');
    return u"Restam "_s + QString::number(500 - t.size()) + u"/500 caracteres"_s;
}

// True as soon as one list has a choice, one of the texts below is not blank or a year is above 0.
// Power, displacement, weights, traction capacity, axle distance and occupancy are not consulted,
// so a form with only those filled in counts as empty.
bool DadosPreenchidos(const TCamposVeiculo& c)
{
    for (int i : {c.TipoOperacao, c.TipoCombustivel, c.TipoVeiculo, c.EspecieVeiculo, c.CondicaoVIN, c.CondicaoVeiculo,
                  c.CodigoCor, c.Restricao})
        if (i >= 0)
            return true;
    for (const QString& s :
         {c.Chassi, c.Cor, c.DescCor, c.Serie, c.NumeroMotor, c.TipoPintura, c.CodMarcaModelo, c.InfoAdicProduto})
        if (!branco(s))
            return true;
    return inteiro(c.AnoModeloFabricacao) > 0 || inteiro(c.AnoFabricacao) > 0;
}

}  // namespace dadosVeiculo
