/*
 * Moves an operation type between its row object, TCdoperc, and the controls of the register, in
 * both directions. Tables pair each control with a property of the row, and PMostraDados and
 * PGrava walk the same tables, so a plain option needs one table line to be both loaded and saved.
 * Options whose value depends on visibility, kind or available columns are handled one by one
 * outside the tables. PCamposLimpa puts the controls at the starting values of a new type. PGrava
 * fills the object it is given and returns a journal text; storing both is left to the caller.
 */
#include "registers/operations/registro_tipo_operacao.h"

#include "core/db/sql_connection.h"

#include "core/texto/formato_br.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "registers/operations/opcoes_nfe_tipo_operacao.h"
#include "registers/operations/visao_cad_tipo_op.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QMetaProperty>
#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace {

// The check boxes whose column holds "S" or "N".
struct TColunaControle {
    const char16_t* Controle;
    // Looked up by name at run time, so a misspelled property still compiles. Control and property
    // names often differ, as NfVenda and Simplesfat do.
    const char* Propriedade;
};
// A line added here is loaded, saved and, unless its name starts with "chkPisCofinsIncide",
// unchecked for a new type. A box that must start checked also needs a line at the end of
// PCamposLimpa.
constexpr TColunaControle kCaixasSN[] = {
    {u"ANTECIPAICMSARROZ", "Antecipaicmsarroz"},
    {u"BaixaOrc", "Baixaorc"},
    {u"MapaVenda", "Mapavenda"},
    {u"SugestaoCompra", "Mapacompras"},
    {u"Comissao", "Comissao"},
    {u"DevVenda", "Devvenda"},
    {u"DevCmp", "Devcmp"},
    {u"ObsLivFisc", "Infobslivrofiscal"},
    {u"IsencaoISS", "Isencaoiss"},
    {u"ckINSSNfs", "Solicitainssretido"},
    {u"NfVenda", "Simplesfat"},
    {u"ICMS", "Icms"},
    {u"BaseICM", "Baseicm"},
    {u"ckFreteIncideICMS", "Freteincideicms"},
    {u"chkSeguroIncideICMS", "Seguroincideicms"},
    {u"DescontoBaseRedICMS", "Icmsbasereduzida"},
    {u"IPI", "Ipi"},
    {u"DescontoReduzBaseIPI", "Descontoreduzbaseipi"},
    {u"ckOutrasDespesasTributadas", "Outrasdespesastributadas"},
    {u"chkGeraCredDebIpi", "Gerarcreditodebitodeipi"},
    {u"SubsTribManual", "Substribmanual"},
    {u"CkStDadosAdicNaoDestaca", "Stdadosadicnaodestacar"},
    {u"IPIBaseST", "Ipibasest"},
    {u"ckSTNFNaoDestaca", "Stnfnaodestaca"},
    {u"CbOutrasDespesasIncideICMSST", "Outrasdespesasincideicmsst"},
    {u"chkSeguroIncideICMSST", "Seguroincideicmsst"},
    {u"CbFreteIncideICMSST", "Freteincideicmsst"},
    {u"ckbDevSimbolica", "Devolucaosimbolica"},
    {u"chTpAtivo", "Ativo"},
    {u"chkPisCofinsIncideFrete", "Piscofinsincidefrete"},
    {u"chkPisCofinsIncideEncargos", "Piscofinsincideencargos"},
    {u"chkPisCofinsIncideDescontos", "Piscofinsincidedescontos"},
    {u"chkPisCofinsIncideIpi", "Piscofinsincideipi"},
    {u"chkPisCofinsIncideIcmsst", "Piscofinsincideicmsst"},
    {u"chkPisCofinsIncideSeguro", "Piscofinsincideseguro"},
    {u"chkPisCofinsIncideOutrasDespesas", "Piscofinsincideoutrasdespesas"},
    {u"chkPisCofinsIncideImpImportacao", "Piscofinsincideimpimportacao"},
};

// The check boxes whose column holds 1 or 0.
constexpr TColunaControle kCaixasUmZero[] = {
    {u"CbTransferenciaFiliais", "Transfentrefiliais"},
    {u"chkTruncaVlrDevCompra", "TruncaValoresDevCompra"},
    {u"chkEntradaDescAbateICMS", "EntradaDescontoAbateICMS"},
    {u"chkEntradaDescCalcICMSItem", "EntradaDescCalcICMSItem"},
    {u"chkEntradaNaoAproveitaST", "EntradaNaoAproveitaICMSST"},
    {u"chkEntradaCalculaImpostoPorValor", "EntradaCalculaImpostoPorValor"},
    {u"chkEntradaDeduzIcms", "EntradaDeduzirICMS"},
    {u"chkEntradaDescParteBaseICMSST", "EntradaDescBaseICMSST"},
    {u"chkEntradaEncargosIncidemICMS", "EntradaEncargosIncidemICMS"},
    {u"chkEntradaAbateICMSDesonerado", "EntradaAbateICMSDesonerado"},
    {u"chkEntradaFaturamentoDiretoVeiculos", "EntradaDesconsideraSTTotalNF"},
    {u"chkInformarDeducaoBaseISS", "Informardeducaobaseiss"},
    {u"chkIcmsDeson", "Geraicmsdesonerado"},
    {u"cbGeraPISCOFINS", "Naogerapiscofins"},
    {u"chkPisCofinsIncideICMS", "PisCofinsIncideICMS"},
};

// The radio groups "Sim" (first item, "S") / "Não" ("N").
constexpr TColunaControle kRadiosSimNao[] = {
    {u"GeraRec", "Gerarec"},
    {u"GeraCtb", "Geractb"},
    {u"GeraPagar", "Gerapagar"},
    {u"InfContaCxa", "Infcontacxa"},
    {u"EntConsig", "Entconsig"},
    {u"ConsigNaoVd", "Devconsignaovend"},
    {u"FatMercConsig", "Fatmercconsig"},
    {u"DevolConsig", "Devconsig"},
    {u"SaidaConsig", "Saidconsig"},
    {u"FatConsig", "Faturamentoconsignacao"},
    {u"EmiteCheque", "Emitecheque"},
};

// The radio groups whose items stand for one-character codes, in item
// order; a stored code outside the list leaves the selection as it is.
struct TRadioCodigos {
    const char16_t* Controle;
    const char* Propriedade;
    // The position of a character is the index of its item, so the order must follow the group on
    // screen.
    const char16_t* Codigos;
};
// Index and code need not agree: item 0 of IntBan is stored as "1", while item 0 of GeraLivros is
// "0". The codes of TpOperacao must keep the same order as kTiposOpcoes in the option rules.
constexpr TRadioCodigos kRadiosCodigos[] = {
    {u"TpOperacao", "Tpoperacao", u"123456789ABCDE"},
    {u"GeraLivros", "Geralivros", u"0123"},
    {u"IntBan", "Intban", u"123"},
    {u"IntCxa", "Intcxa", u"123"},
    {u"IntPreData", "Intpredata", u"123"},
};

// The radio groups and combo boxes whose column is the item's index.
constexpr TColunaControle kIndices[] = {
    {u"MostraEntradaTipoFiscal", "EntradaTipoFiscal"},
};
// Those of the NF-e tab, read and written only when the branch issues NF-e.
constexpr TColunaControle kIndicesNfe[] = {
    {u"rdNfeComp", "Nfeajuste"},
    {u"rdgExportacao", "Operacaoexportacao"},
    {u"rdgNFAjusteIcmsStEst", "Nfajusteicmsst"},
    {u"rdgFaturamentoEntregaFutura", "FaturamentoEntregaFutura"},
    {u"rdNfeApuracaoICMSST", "NFApuracaoICMSST"},
};

// The special notes of "Tipos de notas específicas": the combo's caption and
// its 1/0 column, in the order the row is read.
constexpr TColunaControle kNotasEspecificas[] = {
    {u"Nota de Complemento de Valor", "Notacomplementovalor"},
    {u"Nota de Complemento de Importação", "NotaComplementoImportacao"},
    {u"Nota de Faturamento E-commerce", "NotaFaturamentoECommerce"},
    {u"Nota de Complemento de DIFAL", "Notacomplementodifal"},
    {u"Nota de Complemento de FCP/FCP ST", "NotaComplementoFCP"},
    {u"Nota de anulação de frete", "NotaAnulacaoFrete"},
    {u"Nota de crédito de ICMS", "NotaCreditoICMS"},
};
const QString kSemNota = u"(Nenhum)"_s;

// The kinds whose type carries a third and fourth CFOP.
const QString kTiposComNop2 = u"2349ABE"_s;
// What a blank CFOP field is stored as: the slash with four blanks on each side, not an empty
// string.
const QString kNopVazio = u"    /    "_s;

QMetaProperty propriedade(const char* Nome)
{
    const QMetaObject& m = TCdoperc::staticMetaObject;
    return m.property(m.indexOfProperty(Nome));
}

QVariant ler(const TCdoperc& Operacao, const char* Nome)
{
    return propriedade(Nome).readOnGadget(&Operacao);
}

// Converts the value to the property's own type before writing, so the loops can hand over texts
// and integers alike.
void gravar(TCdoperc& Operacao, const char* Nome, const QVariant& Valor)
{
    QMetaProperty p = propriedade(Nome);
    QVariant v = Valor;
    v.convert(p.metaType());
    p.writeOnGadget(&Operacao, v);
}

QString sn(bool Marcado)
{
    return Marcado ? u"S"_s : u"N"_s;
}

}  // namespace

TAmbienteTipoOperacao TAmbienteTipoOperacao::Ler(TSQLConnection* Conexao)
{
    // Finds out once what the installation offers. The two optional columns are looked up because
    // not every database has them; without a column, PMostraDados hides its box and PGrava leaves
    // its property alone.
    TAmbienteTipoOperacao a;
    a.UsaNfe = configuracoesFiscais::FUtilizaNFe(Conexao);
    const auto parametros = ParametrosDaConexao(Conexao);
    a.TemUsaSus = parametros->CdopercTemColuna(u"USASUSNF"_s);
    a.TemGravaCusto = parametros->CdopercTemColuna(u"GRAVACUSTO"_s);
    return a;
}

TRegistroTipoOperacao::TRegistroTipoOperacao(IVisaoCadTipoOP& Visao, const TAmbienteTipoOperacao& Ambiente)
    : v_(Visao), ambiente_(Ambiente)
{
}

// ------------------------------------------------------------------ loading

void TRegistroTipoOperacao::PMostraDados(const TCdoperc& o)
{
    // Check boxes are driven through the view's text, "S" for checked and "N" for unchecked, which
    // is also how PGrava reads them back.
    const auto marcar = [&](const QString& Controle, bool Sim) { v_.DefinirTexto(Controle, sn(Sim)); };

    v_.DefinirTexto(u"CodOper"_s, o.GetCodoper());
    v_.DefinirTexto(u"Descricao"_s, o.GetDescricao());
    v_.DefinirTexto(u"NOP"_s, o.GetNop());
    v_.DefinirTexto(u"NOP2"_s, o.GetNop2());
    v_.DefinirTexto(u"Observacao"_s, o.GetObservacao());
    v_.DefinirTexto(u"ContaCxa"_s, o.GetContaCxa_Padrao());
    v_.DefinirTexto(u"Percentual"_s, formatoBR::numero(o.GetPercentual(), 2, false));
    v_.DefinirTexto(u"PercPC"_s, formatoBR::numero(o.GetPercpiscofins(), 2, false));
    v_.DefinirTexto(u"CodBanco"_s, o.GetCodbanco());
    v_.DefinirTexto(u"CodAgen"_s, o.GetCodagen());
    v_.DefinirTexto(u"Conta"_s, o.GetConta());

    for (const auto& c : kCaixasSN)
        marcar(QString::fromUtf16(c.Controle), ler(o, c.Propriedade).toString() == u"S"_s);
    // This box and the four below stand outside kCaixasSN because PGrava treats them apart: this
    // one is journaled, and the others depend on visibility or on NF-e use.
    marcar(u"AtualEst"_s, o.GetAtualest() == u"S"_s);
    marcar(u"chkDevVariosPedidos"_s, o.GetDevolucaovariospedidos() == u"S"_s);
    marcar(u"chUsaFormaDePagamento"_s, o.GetUsaformadepagamento() == u"S"_s);
    marcar(u"chkContraNotaProdutorRural"_s, o.GetContranotaprodutor() == u"S"_s);
    marcar(u"SomenteImportacao"_s, o.GetSomenteimportacao() == u"S"_s);
    for (const auto& c : kCaixasUmZero)
        marcar(QString::fromUtf16(c.Controle), ler(o, c.Propriedade).toInt() == 1);
    marcar(u"chkGerarIcmsStNaoContribuinte"_s, o.GetGeraIcmsStNaoContribuinte() == 1);
    // Anything but "S", an empty column included, selects the second item.
    for (const auto& c : kRadiosSimNao)
        v_.DefinirIndice(QString::fromUtf16(c.Controle), ler(o, c.Propriedade).toString() == u"S"_s ? 0 : 1);
    for (const auto& c : kRadiosCodigos) {
        const QString valor = ler(o, c.Propriedade).toString();
        // The length test is needed because indexOf finds an empty string at position 0, so an
        // empty column would select the first item. It also keeps a longer text from matching as a
        // run of codes.
        const qsizetype i = valor.size() == 1 ? QString::fromUtf16(c.Codigos).indexOf(valor) : -1;
        if (i >= 0)
            v_.DefinirIndice(QString::fromUtf16(c.Controle), static_cast<int>(i));
    }
    for (const auto& c : kIndices)
        v_.DefinirIndice(QString::fromUtf16(c.Controle), ler(o, c.Propriedade).toInt());

    // The optional columns: their boxes only where the database has them.
    v_.Mostrar(u"UsaSus"_s, ambiente_.TemUsaSus);
    marcar(u"UsaSus"_s, ambiente_.TemUsaSus && o.GetUsasusnf() == u"S"_s);
    v_.Mostrar(u"GravaCusto"_s, ambiente_.TemGravaCusto);
    marcar(u"GravaCusto"_s, ambiente_.TemGravaCusto && o.GetGravacusto() == u"S"_s);

    // "Livro Fiscal IPI": anything but 0, 1 and 3 shows "Não Gerar".
    const QString livroIpi = o.GetGeralivroipi();
    v_.DefinirIndice(u"GeraLivIPI"_s,
                     livroIpi == u"0"_s ? 0 : livroIpi == u"1"_s ? 1 : livroIpi == u"3"_s ? 3 : 2);
    const QString imprime = o.GetImprimenf();
    // Any value other than "S" and "N" shows the third item, which PGrava writes back as "D".
    v_.DefinirIndice(u"ImprimeNf"_s, imprime == u"S"_s ? 0 : imprime == u"N"_s ? 1 : 2);

    // The purchase-return finance: "S" abates, "N" ignores, anything else
    // credits; the other expenses count only while it abates.
    const QString financeiro = o.GetAbatefinanceirodevolucaonf();
    // Items do not follow the letters' order: "S" is item 0, "N" is item 2, and everything else
    // falls on item 1. An empty column therefore shows as credit and is saved as "C".
    v_.DefinirIndice(u"RgAbFinDevNF"_s, financeiro == u"S"_s ? 0 : financeiro == u"N"_s ? 2 : 1);
    marcar(u"CbAbateOutrasDespesasDevCompra"_s, financeiro == u"S"_s && o.GetAbateOutrasDespesasDevCompra() == 1);

    // The special note: the first flag that is on.
    QString nota = kSemNota;
    // With several flags on, the table's order decides which one is shown, and the next save
    // clears the others.
    for (const auto& c : kNotasEspecificas)
        if (ler(o, c.Propriedade).toInt() == 1) {
            nota = QString::fromUtf16(c.Controle);
            break;
        }
    v_.DefinirTexto(u"cmbNotasEspecificas"_s, nota);

    marcar(u"ckIpiBaseIcms"_s, o.GetIpisemprebaseicm() == u"S"_s);
    // An empty column counts as on: only "N" clears the box.
    marcar(u"ckIpiIncideFrete"_s, o.GetIpiincidefrete() != u"N"_s);
    marcar(u"ckIpiNFNaoDestaca"_s, o.GetIpinfnaodestaca() == u"S"_s);
    v_.Habilitar(u"ckIpiNFNaoDestaca"_s, false);

    // Card administrator or finance company.
    const QString opcao = o.GetOpcaovinculo().trimmed();
    // A stored "1" to "3" selects item 0 to 2 and an empty value clears the selection. Any other
    // value leaves the previous selection in place.
    if (opcao.isEmpty())
        v_.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, -1);
    else if (opcao == u"1"_s || opcao == u"2"_s || opcao == u"3"_s)
        v_.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, opcao.toInt() - 1);
    const QString vinculo = o.GetTipovinculo();
    // "N" unchecks both boxes; a value outside these three, such as an empty one, changes neither.
    if (vinculo == u"A"_s || vinculo == u"F"_s || vinculo == u"N"_s) {
        marcar(u"ckAdmCart"_s, vinculo == u"A"_s);
        marcar(u"ckFinanceira"_s, vinculo == u"F"_s);
    }
    v_.DefinirTexto(u"CodFinanceiraAdmCart"_s, o.GetCodvinculo());
    v_.DefinirIndice(u"rgpParceiroTributario"_s, o.GetParceiroTribDestinacaoMerc());

    if (ambiente_.UsaNfe) {
        for (const auto& c : kIndicesNfe)
            v_.DefinirIndice(QString::fromUtf16(c.Controle), ler(o, c.Propriedade).toInt());
        marcar(u"chkClienteEmpresaNFe"_s, o.GetClienteEmpresaNFe() == 1);
        const QString tipo = o.GetTpoperacao();
        // For these kinds the two credit flags are shown as items 4 and 5 of the adjustment group.
        // This has to follow the loop above, which has just set the group from Nfajusteicmsst. If
        // both flags are on, the second test wins and item 5 is shown.
        if (tipo == u"C"_s || tipo == u"D"_s) {
            if (o.GetApropriacaoCreditoICMS() == 1)
                v_.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 4);
            if (o.GetUtilizacaoCreditoICMS() == 1)
                v_.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 5);
        }
    }

    // The accounts of the SPED tab: "Revenda" and "Serviço" for the kind 4.
    if (o.GetTpoperacao() == u"4"_s) {
        // ContaAnal feeds a different field by kind: the resale account for kind 4, the single
        // account for the others. The field not in use keeps its old text, which PGrava ignores
        // because it picks its source by the kind too.
        v_.DefinirTexto(u"ContaRevenda"_s, o.GetContaAnal());
        v_.DefinirTexto(u"ContaServico"_s, o.GetContacontabilservico());
    } else {
        v_.DefinirTexto(u"ContaContabil"_s, o.GetContaAnal());
    }
    v_.DefinirIndice(u"cmbRegE316"_s, TOpcoesNfeTipoOperacao::FIndiceRegistroE316(o.GetRegistroE316()));

    // A loaded type has its CFOP fields locked; the per-kind table can open them again.
    v_.Habilitar(u"NOP"_s, false);
    v_.Habilitar(u"NOP2"_s, false);
}

// ------------------------------------------------------------------- saving

QString TRegistroTipoOperacao::PGrava(TCdoperc& o, bool Inclusao)
{
    // Copies the screen into the row and returns the journal text about the stock option, empty
    // when that option did not change. Properties not assigned here keep the values the object
    // came with, so a change should start from the stored row.
    const auto marcado = [&](const QString& Controle) { return v_.Texto(Controle) == u"S"_s; };
    const auto snDe = [&](const QString& Controle) { return sn(marcado(Controle)); };
    const auto umZero = [&](const QString& Controle) { return marcado(Controle) ? 1 : 0; };

    // "Atualiza Estoque" before it is overwritten: a change is always
    // journaled (an empty column differs from "N").
    const QString estoqueAntes = o.GetAtualest();
    const QString estoque = snDe(u"AtualEst"_s);
    QString observacaoEstoque;
    // A change from "N" to "S" ends in "N -> S", while an insertion gives just the new value.
    // Since the old value comes from the object, this comparison must stay above SetAtualest.
    if (estoqueAntes != estoque)
        observacaoEstoque = u"Complemento Atualiza Estoque: "_s
                            + (Inclusao ? estoque : estoqueAntes + u" -> "_s + estoque);
    o.SetAtualest(estoque);

    // The code is taken from the screen for a new row only; a changed row keeps its key.
    if (Inclusao)
        o.SetCodoper(v_.Texto(u"CodOper"_s).trimmed());
    o.SetDescricao(v_.Texto(u"Descricao"_s));
    const QString nop = v_.Texto(u"NOP"_s);
    // The slash is dropped before testing for blanks, because an untouched field still holds it. A
    // field with one CFOP, such as "5102/    ", is not blank and is stored as typed.
    o.SetNop(QString(nop).remove(u'/').trimmed().isEmpty() ? kNopVazio : nop);

    // Has to run before the kind is read from the object below, because this loop stores it. A
    // group with nothing selected keeps the code the row already had.
    for (const auto& c : kRadiosCodigos) {
        const int i = v_.Indice(QString::fromUtf16(c.Controle));
        const QString codigos = QString::fromUtf16(c.Codigos);
        if (i >= 0 && i < codigos.size())
            gravar(o, c.Propriedade, codigos.mid(i, 1));
    }
    const QString tipo = o.GetTpoperacao();
    // The empty test is needed because contains() is true for an empty string. For kinds outside
    // the list, such as 1 or C, the second CFOP field is erased from the row.
    if (kTiposComNop2.contains(tipo) && !tipo.isEmpty()) {
        const QString nop2 = v_.Texto(u"NOP2"_s);
        o.SetNop2(QString(nop2).remove(u'/').trimmed().isEmpty() ? kNopVazio : nop2);
    } else {
        o.SetNop2(QString());
    }

    for (const auto& c : kCaixasSN)
        gravar(o, c.Propriedade, snDe(QString::fromUtf16(c.Controle)));
    for (const auto& c : kCaixasUmZero)
        gravar(o, c.Propriedade, umZero(QString::fromUtf16(c.Controle)));
    // A group with no item selected gives -1 and is stored as "N", like the second item.
    for (const auto& c : kRadiosSimNao)
        gravar(o, c.Propriedade, v_.Indice(QString::fromUtf16(c.Controle)) == 0 ? u"S"_s : u"N"_s);
    for (const auto& c : kIndices)
        gravar(o, c.Propriedade, v_.Indice(QString::fromUtf16(c.Controle)));

    o.SetObservacao(v_.Texto(u"Observacao"_s));
    // The dots are stripped, so an account typed as "1.2.3" is stored as "123".
    QString contaCxa = v_.Texto(u"ContaCxa"_s);
    contaCxa.remove(u'.');
    o.SetContaCxa_Padrao(contaCxa.trimmed());
    // Text that cannot be read as a number is stored as 0.
    o.SetPercpiscofins(formatoBR::lerNumero(v_.Texto(u"PercPC"_s)).value_or(0));

    // Hidden boxes are treated in different ways: this one is stored as "N", while a hidden
    // chkContraNotaProdutorRural leaves the row's value as it was.
    o.SetUsaformadepagamento(v_.Visivel(u"chUsaFormaDePagamento"_s) ? snDe(u"chUsaFormaDePagamento"_s) : u"N"_s);
    if (v_.Visivel(u"chkContraNotaProdutorRural"_s))
        o.SetContranotaprodutor(marcado(u"chkContraNotaProdutorRural"_s) ? u"S"_s : QString());
    // The size test again guards against contains() accepting an empty kind.
    const bool saidaOuServico = tipo.size() == 1 && u"1234"_s.contains(tipo);
    // A check left over from another kind is not stored: UsaSus counts for kinds 1 to 4 and
    // GravaCusto for kind A. Their cleared value is an empty string, not "N".
    if (ambiente_.TemUsaSus)
        o.SetUsasusnf(marcado(u"UsaSus"_s) && saidaOuServico ? u"S"_s : QString());
    if (ambiente_.TemGravaCusto)
        o.SetGravacusto(marcado(u"GravaCusto"_s) && tipo == u"A"_s ? u"S"_s : QString());
    // PAplicaRegrasVisibilidade shows this box for kinds 1 to 4, so a check that was left on a
    // hidden box is stored as "N".
    o.SetSomenteimportacao(marcado(u"SomenteImportacao"_s) && v_.Visivel(u"SomenteImportacao"_s) ? u"S"_s : u"N"_s);

    const int livroIpi = v_.Indice(u"GeraLivIPI"_s);
    o.SetGeralivroipi(livroIpi >= 0 && livroIpi <= 3 ? QString::number(livroIpi) : u"2"_s);
    const int imprime = v_.Indice(u"ImprimeNf"_s);
    o.SetImprimenf(imprime == 0 ? u"S"_s : imprime == 1 ? u"N"_s : u"D"_s);
    const int financeiro = v_.Indice(u"RgAbFinDevNF"_s);
    o.SetAbatefinanceirodevolucaonf(financeiro == 0 ? u"S"_s : financeiro == 2 ? u"N"_s : u"C"_s);
    o.SetAbateOutrasDespesasDevCompra(umZero(u"CbAbateOutrasDespesasDevCompra"_s));

    // At most one special note.
    const QString nota = v_.Texto(u"cmbNotasEspecificas"_s);
    // Writes every flag on each save, so choosing another note turns the old one off. "(Nenhum)"
    // and a blank combo match no caption and clear them all.
    for (const auto& c : kNotasEspecificas)
        gravar(o, c.Propriedade, nota == QString::fromUtf16(c.Controle) ? 1 : 0);

    o.SetIpisemprebaseicm(marcado(u"ckIpiBaseIcms"_s) ? u"S"_s : QString());
    o.SetIpiincidefrete(snDe(u"ckIpiIncideFrete"_s));
    // Stored as "N" on every save, whatever the box shows; PMostraDados keeps that box disabled.
    o.SetIpinfnaodestaca(u"N"_s);

    o.SetCodbanco(v_.Texto(u"CodBanco"_s));
    o.SetCodagen(v_.Texto(u"CodAgen"_s));
    o.SetConta(v_.Texto(u"Conta"_s));
    const int opcao = v_.Indice(u"OpcaoIntegracaoFinanceiraAdmCart"_s);
    // With no item selected the row's previous value stays.
    if (opcao >= 0 && opcao <= 2)
        o.SetOpcaovinculo(QString::number(opcao + 1));
    // The card administrator wins when both boxes are checked.
    const QString vinculo = marcado(u"ckAdmCart"_s) ? u"A"_s : marcado(u"ckFinanceira"_s) ? u"F"_s : u"N"_s;
    o.SetTipovinculo(vinculo);
    // Without a card administrator or finance company the code is emptied, even if one is still
    // typed on the screen.
    o.SetCodvinculo(vinculo == u"N"_s ? QString() : v_.Texto(u"CodFinanceiraAdmCart"_s));
    if (v_.Visivel(u"rgpParceiroTributario"_s))
        o.SetParceiroTribDestinacaoMerc(v_.Indice(u"rgpParceiroTributario"_s));

    const int ajuste = v_.Indice(u"rdgNFAjusteIcmsStEst"_s);
    // Items 4 and 5 have a flag each. Both are written every time, so moving from item 4 to item 5
    // turns the first flag off.
    o.SetApropriacaoCreditoICMS(ajuste == 4 ? 1 : 0);
    o.SetUtilizacaoCreditoICMS(ajuste == 5 ? 1 : 0);
    if (ambiente_.UsaNfe) {
        // A group without a selection reports -1, which is stored as 0, the first item.
        for (const auto& c : kIndicesNfe)
            gravar(o, c.Propriedade, qMax(0, v_.Indice(QString::fromUtf16(c.Controle))));
        // A disabled box counts as unchecked, whatever check it still shows.
        o.SetClienteEmpresaNFe(v_.Habilitado(u"chkClienteEmpresaNFe"_s) ? umZero(u"chkClienteEmpresaNFe"_s) : 0);
        o.SetDevolucaovariospedidos(snDe(u"chkDevVariosPedidos"_s));
    } else {
        o.SetDevolucaovariospedidos(u"N"_s);
    }
    // When a callback is set it decides whether the option is allowed; otherwise the box's enabled
    // state does. A refusal stores 0 even if the box is checked.
    const bool permiteIcmsSt = permiteIcmsStNaoContribuinte_ ? permiteIcmsStNaoContribuinte_()
                                                             : v_.Habilitado(u"chkGerarIcmsStNaoContribuinte"_s);
    o.SetGeraIcmsStNaoContribuinte(permiteIcmsSt ? umZero(u"chkGerarIcmsStNaoContribuinte"_s) : 0);

    if (tipo == u"4"_s) {
        o.SetContaAnal(v_.Texto(u"ContaRevenda"_s));
        o.SetContacontabilservico(v_.Texto(u"ContaServico"_s));
    } else {
        o.SetContaAnal(v_.Texto(u"ContaContabil"_s));
        // The service account belongs to kind 4 alone, so a type moved to another kind loses it.
        o.SetContacontabilservico(QString());
    }
    const int e316 = v_.Indice(u"cmbRegE316"_s);
    const QStringList itensE316 = v_.Itens(u"cmbRegE316"_s);
    // The code is the first three characters of the item's text, trimmed, so an item starting with
    // "12 " gives "12". No selection gives an empty code.
    o.SetRegistroE316(e316 >= 0 && e316 < itensE316.size() ? itensE316[e316].left(3).trimmed() : QString());

    // The bank fields are emptied once their values are in the row, so these lines must stay after
    // the setters. A second save without loading the row again would store them empty.
    v_.DefinirTexto(u"CodBanco"_s, QString());
    v_.DefinirTexto(u"CodAgen"_s, QString());
    v_.DefinirTexto(u"Conta"_s, QString());
    return observacaoEstoque;
}

// ----------------------------------------------------------- a new row

void TRegistroTipoOperacao::PCamposLimpa()
{
    // Leaves the operation code and the three bank fields alone; the latter are emptied at the end
    // of PGrava.
    const auto desmarcar = [&](const QString& Controle) { v_.DefinirTexto(Controle, u"N"_s); };

    for (const char16_t* c : {u"Descricao", u"NOP", u"NOP2", u"Observacao", u"ContaCxa", u"ContaContabil",
                              u"ContaRevenda", u"ContaServico", u"CodFinanceiraAdmCart"})
        v_.DefinirTexto(QString::fromUtf16(c), QString());
    v_.DefinirTexto(u"Percentual"_s, formatoBR::numero(0, 2, false));
    v_.DefinirTexto(u"PercPC"_s, formatoBR::numero(0, 2, false));

    // Item 0 is kind "1", so a new type starts there. Setting the index does not apply that kind's
    // rules in this method.
    v_.DefinirIndice(u"TpOperacao"_s, 0);
    v_.DefinirIndice(u"GeraRec"_s, 0);
    // Item 1 of these groups is "Não", stored as "N".
    for (const char16_t* c : {u"GeraCtb", u"GeraPagar", u"EmiteCheque", u"EntConsig", u"DevolConsig", u"SaidaConsig",
                              u"ConsigNaoVd"})
        v_.DefinirIndice(QString::fromUtf16(c), 1);
    v_.DefinirIndice(u"GeraLivros"_s, 1);
    v_.DefinirIndice(u"GeraLivIPI"_s, 1);
    for (const char16_t* c : {u"IntBan", u"IntCxa", u"IntPreData"})
        v_.DefinirIndice(QString::fromUtf16(c), 0);
    v_.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, -1);
    desmarcar(u"ckAdmCart"_s);
    desmarcar(u"ckFinanceira"_s);
    v_.DefinirIndice(u"rdgNFAjusteIcmsStEst"_s, 0);
    v_.DefinirIndice(u"rdgFaturamentoEntregaFutura"_s, 0);
    if (ambiente_.UsaNfe) {
        v_.DefinirIndice(u"rdNfeComp"_s, 0);
        v_.DefinirIndice(u"rdgExportacao"_s, 0);
        v_.DefinirIndice(u"rdNfeApuracaoICMSST"_s, 0);
    }
    v_.DefinirIndice(u"RgAbFinDevNF"_s, 0);
    // Selects the entry without a note, so no note flag is set unless one is chosen.
    v_.DefinirTexto(u"cmbNotasEspecificas"_s, kSemNota);
    v_.DefinirIndice(u"cmbRegE316"_s, 0);
    v_.DefinirIndice(u"MostraEntradaTipoFiscal"_s, 1);

    // The PIS/COFINS base boxes are left as they stand.
    for (const auto& c : kCaixasSN)
        if (!QString::fromUtf16(c.Controle).startsWith(u"chkPisCofinsIncide"_s))
            desmarcar(QString::fromUtf16(c.Controle));
    for (const auto& c : kCaixasUmZero)
        if (QString::fromUtf16(c.Controle) != u"chkTruncaVlrDevCompra"_s
            && QString::fromUtf16(c.Controle) != u"chkPisCofinsIncideICMS"_s)
            desmarcar(QString::fromUtf16(c.Controle));
    // These boxes are outside the two tables, so the loops above do not reach them.
    for (const char16_t* c : {u"AtualEst", u"ckIpiBaseIcms", u"ckIpiIncideFrete", u"ckIpiNFNaoDestaca",
                              u"SomenteImportacao", u"UsaSus", u"GravaCusto", u"chkDevVariosPedidos"})
        desmarcar(QString::fromUtf16(c));
    // Must follow the loops, which have just unchecked this box through kCaixasSN. It starts
    // checked where NF-e is used and unchecked elsewhere.
    v_.DefinirTexto(u"ckFreteIncideICMS"_s, sn(ambiente_.UsaNfe));
    // Boxes that start checked. Two of them are in the tables and were unchecked a moment ago, so
    // moving this above the loops would leave a new type inactive.
    for (const char16_t* c : {u"chTpAtivo", u"chUsaFormaDePagamento", u"chkEntradaAbateICMSDesonerado"})
        v_.DefinirTexto(QString::fromUtf16(c), u"S"_s);
    v_.Habilitar(u"chkContraNotaProdutorRural"_s, false);
}
