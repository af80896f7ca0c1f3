// The digital-wallet tab: the wallets configured for the logged branch, the
// chosen wallet's PIX key and QR code, and the payments recorded here, each
// an offline PIX payment already received (status 2).
#include "core/db/condicao_sql.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/digital/configcarteiradigital.h"
#include "model/pagamentos/digital/configcarteiradigital_dao.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPaginaCarteira = u"tabCartDigital"_s;
const QString kLookupCarteira = u"MostraCartDigital"_s;
const QString kValorCarteira = u"ValorCartDigital"_s;

// Turns the TIPOCHAVEPIX code into the word shown after "Tipo de chave: ". A code outside 0 to 4
// gives an empty string, so the label then shows its prefix alone.
QString textoTipoChave(int Tipo)
{
    switch (Tipo) {
    case 0:
        return u"CNPJ"_s;
    case 1:
        return u"CPF"_s;
    case 2:
        return u"E-mail"_s;
    case 3:
        return u"Telefone"_s;
    case 4:
        return u"Aleatória"_s;
    default:
        return {};
    }
}

// Two amounts count as the same payment value when they differ by less than half a cent: 10.00 and
// 10.004 match, 10.00 and 10.01 do not. An exact comparison of doubles could miss two amounts that
// print alike.
bool mesmoValorCarteira(double A, double B) { return std::abs(A - B) < 0.005; }

}  // namespace

// Fills carteiras_ and the lookup's list from the same rows, so that a key picked in the lookup
// can be found again in carteiras_ by carteiraEscolhida. Reloading replaces the list, which ends
// the life of any pointer that method gave before.
void TAbaCarteiraDigital::PCarregaCarteirasDigitais()
{
    carteiras_.clear();
    const auto lidas = TConfigcarteiradigitalDAO(m_.Conexao())
                           .RetornarConfiguracoes(TCondicaoSQL(u"CODEMPRESA = :CODEMPRESA AND NFE = :NFE"_s,
                                                               {{u"CODEMPRESA"_s, sessaoAtual::codigoFilial()},
                                                                {u"NFE"_s, 1}}));
    QList<QPair<QString, QString>> lista;
    // A null result is treated like an empty one: the lookup receives an empty list and nothing is
    // added to carteiras_.
    if (lidas)
        for (const TConfigcarteiradigital* c : lidas->Itens()) {
            carteiras_.append({{u"ID"_s, c->GetId()},
                               {u"CODEMPRESA"_s, c->GetCodempresa()},
                               {u"BANCO"_s, c->GetBanco()},
                               {u"AGENCIA"_s, c->GetAgencia()},
                               {u"CONTA"_s, c->GetConta()},
                               {u"IDCARTEIRADIGITAL"_s, c->GetIdcarteiradigital()},
                               {u"PREVENDA"_s, c->GetPrevenda()},
                               {u"CHECKOUT"_s, c->GetCheckout()},
                               {u"NFE"_s, c->GetNFE()},
                               {u"DESCRICAOCARTEIRA"_s, c->GetDescricaoCarteira()},
                               {u"TIPOCHAVEPIX"_s, c->GetTipoChavePix()},
                               {u"CHAVEPIX"_s, c->GetChavePix()},
                               {u"TIPOTAXADESCONTOPIX"_s, c->GetTipoTaxaDescontoPix()},
                               {u"TAXADESCONTOPIX"_s, c->GetTaxaDescontoPix()},
                               {u"TIPOLANCAMENTOTAXAPIX"_s, c->GetTipoLancamentoTaxaPix()},
                               {u"CONTACAIXATAXAPIX"_s, c->GetContaCaixaTaxaPix()},
                               {u"IMAGEMQRCODEPIX"_s, c->GetImagemQrCodePix()}});
            lista.append({QString::number(c->GetId()), c->GetDescricaoCarteira()});
        }
    v_.DefinirLista(kLookupCarteira, lista);
    // The page is turned on once at least one wallet was read; with none, its visibility stays as
    // it was.
    if (!carteiras_.isEmpty())
        v_.Mostrar(kPaginaCarteira, true);
}

QString TAbaCarteiraDigital::FDescricaoCarteira(int Id) const
{
    for (const TLinhaGrade& c : carteiras_)
        if (c.value(u"ID"_s).toInt() == Id)
            return Texto(c, u"DESCRICAOCARTEIRA"_s);
    return {};
}

// Finds the loaded wallet whose ID is in the lookup, or null when the lookup is blank or its key
// matches no wallet, so callers test the pointer. The ID is compared as text in the form given to
// the list by QString::number: "7" matches wallet 7, "007" does not. The pointer refers to an
// element of carteiras_ and must not be kept across a reload.
const TLinhaGrade* TAbaCarteiraDigital::carteiraEscolhida() const
{
    const QString chave = v_.Texto(kLookupCarteira).trimmed();
    if (chave.isEmpty())
        return nullptr;
    for (const TLinhaGrade& c : carteiras_)
        if (QString::number(c.value(u"ID"_s).toInt()) == chave)
            return &c;
    return nullptr;
}

// Shows the key type, key and QR code of the wallet now in the lookup. PInclusao and PAlteracao
// call it themselves after writing the lookup's text. With no wallet chosen the labels are still
// shown, the first with its prefix alone and the second empty.
void TAbaCarteiraDigital::MostraCartDigitalClick()
{
    const TLinhaGrade* c = carteiraEscolhida();
    v_.DefinirTexto(u"lblTipoChave"_s,
                    u"Tipo de chave: "_s + (c ? textoTipoChave(c->value(u"TIPOCHAVEPIX"_s).toInt()) : QString()));
    v_.DefinirTexto(u"lblChavePIX"_s, c ? Texto(*c, u"CHAVEPIX"_s) : QString());
    v_.Mostrar(u"lblTipoChave"_s, true);
    v_.Mostrar(u"lblChavePIX"_s, true);
    PMostraQRCode();
}

void TAbaCarteiraDigital::PMostraQRCode()
{
    // The image is cleared before the wallet is looked up, so the QR code of an earlier choice
    // does not stay on screen when no wallet is chosen.
    v_.DefinirImagem(u"imgQRCode"_s, {});
    if (const TLinhaGrade* c = carteiraEscolhida())
        v_.DefinirImagem(u"imgQRCode"_s, Texto(*c, u"IMAGEMQRCODEPIX"_s));
}

// Empties the tab's boxes and hides the key labels. It also sets the displayed operation to 0, so
// a caller that starts an operation must announce its own afterwards.
void TAbaCarteiraDigital::PLimpaCamposCartDigital()
{
    v_.DefinirTexto(kLookupCarteira, {});
    v_.DefinirTexto(kValorCarteira, {});
    for (const char* rotulo : {"lblTipoChave", "lblChavePIX"}) {
        v_.Mostrar(QString::fromLatin1(rotulo), false);
        v_.DefinirTexto(QString::fromLatin1(rotulo), {});
    }
    v_.DefinirImagem(u"imgQRCode"_s, {});
    m_.PMostraOperacao(0);
}

void TAbaCarteiraDigital::PHabilitaCampos(bool Sim)
{
    TAbaEntrada::PHabilitaCampos(Sim);
    // The wallet can be chosen only while including. An alteration keeps the payment's wallet and
    // leaves the value to be changed. This runs after the base class so that this setting of the
    // lookup is the one that stands.
    v_.Habilitar(kLookupCarteira, Sim && m_.Operacao() == QLatin1String("I"));
    for (const char* c : {"lblTipoChave", "lblChavePIX", "imgQRCode"})
        v_.Habilitar(QString::fromLatin1(c), Sim);
}

void TAbaCarteiraDigital::PInclusao()
{
    // A second request during an edit is ignored, which keeps what was already typed.
    if (m_.EmEdicao())
        return;
    // -1 means that no row is being altered; POk then skips no row in its duplicate search and
    // removes none.
    alterada_ = -1;
    TAbaEntrada::PInclusao();
    PLimpaCamposCartDigital();
    // Must follow PLimpaCamposCartDigital, which has just set the displayed operation to 0.
    m_.PMostraOperacao(1);
    v_.MostrarPagina(u"PageControl"_s, kPaginaCarteira);
    // The first wallet loaded is proposed. The click handler is called explicitly so that its key
    // and QR code appear together with it.
    if (!carteiras_.isEmpty()) {
        v_.DefinirTexto(kLookupCarteira, QString::number(carteiras_.first().value(u"ID"_s).toInt()));
        MostraCartDigitalClick();
    }
    v_.Focar(kLookupCarteira);
}

void TAbaCarteiraDigital::PAlteracao()
{
    const int linha = v_.LinhaAtual(Config().Grade);
    TAbaEntrada::PAlteracao();
    // The base class decides whether the alteration starts. Unless the operation became "A",
    // alterada_ and the boxes are left alone. Past this point the row index must be a valid one,
    // since at() does not accept any other.
    if (m_.Operacao() != QLatin1String("A"))
        return;
    // The row being altered is the grid's current one: it is the one its
    // OK replaces, whatever other row holds the same wallet and value.
    alterada_ = linha;
    const TLinhaGrade& l = Linhas().at(linha);
    v_.DefinirTexto(kValorCarteira, formatoBR::numero(Numero(l, u"VALOR"_s), 2));
    // The lookup works with the ID of the wallet's configuration, so the row's
    // IDCONFIGCARTEIRADIGITAL goes here and not its IDCARTEIRADIGITAL.
    v_.DefinirTexto(kLookupCarteira, QString::number(l.value(u"IDCONFIGCARTEIRADIGITAL"_s).toInt()));
    MostraCartDigitalClick();
    v_.MostrarPagina(u"PageControl"_s, kPaginaCarteira);
    v_.Focar(kValorCarteira);
}

// Checks the wallet first and then the value, stopping at the first failure with the focus on the
// box at fault. A key of "0" counts as blank.
bool TAbaCarteiraDigital::FValidaCartDigital()
{
    const QString chave = v_.Texto(kLookupCarteira).trimmed();
    if (chave.isEmpty() || chave == QLatin1String("0")) {
        TMessageUtil::MostrarAlerta(u"A carteira digital não pode ficar em branco."_s);
        v_.MostrarPagina(u"PageControl"_s, kPaginaCarteira);
        v_.Focar(kLookupCarteira);
        return false;
    }
    // Text that cannot be read as a number becomes 0 and is refused with the same message as a
    // zero value.
    if (formatoBR::lerNumero(v_.Texto(kValorCarteira).trimmed()).value_or(0) == 0) {
        TMessageUtil::MostrarAlerta(u"O valor da carteira digital deve ser informado."_s);
        v_.MostrarPagina(u"PageControl"_s, kPaginaCarteira);
        v_.Focar(kValorCarteira);
        return false;
    }
    return true;
}

// Validates the boxes, asks about a look-alike payment, then stores the row. An alteration removes
// the old row and appends the new one, so the payment moves to the end: altering row 0 of three
// leaves old row 1, old row 2 and the new row, with index 2 current.
void TAbaCarteiraDigital::POk()
{
    if (!m_.EmEdicao() || !FValidaCartDigital())
        return;
    const double valor = formatoBR::lerNumero(v_.Texto(kValorCarteira).trimmed()).value_or(0);
    const int idConfig = v_.Texto(kLookupCarteira).trimmed().toInt();
    const bool alterando = m_.Operacao() == QLatin1String("A");
    QList<TLinhaGrade>& linhas = LinhasEditaveis();
    int achada = -1;
    // Looks for the first other row with the same wallet and value. The row being altered is
    // skipped, or confirming it unchanged would report it as its own duplicate; in an inclusion
    // the skipped index is -1, which no row has.
    for (int i = 0; i < linhas.size() && achada < 0; ++i)
        if (i != (alterando ? alterada_ : -1) && linhas.at(i).value(u"IDCONFIGCARTEIRADIGITAL"_s).toInt() == idConfig &&
            mesmoValorCarteira(Numero(linhas.at(i), u"VALOR"_s), valor))
            achada = i;
    if (achada >= 0) {
        // The look-alike becomes the grid's current row while the question is asked. This does not
        // change which row an alteration replaces, because alterada_ was fixed when it began.
        // Answering no keeps the edit open with its boxes as typed.
        v_.DefinirLinhaAtual(Config().Grade, achada);
        const TLinhaGrade* c = carteiraEscolhida();
        if (!TMessageUtil::Perguntar(u"Já existe um pagamento digital no valor de R$ "_s + formatoBR::numero(valor, 2) +
                                     u" para a chave "_s + (c ? Texto(*c, u"DESCRICAOCARTEIRA"_s) : QString()) +
                                     u".\r"_s + u"Deseja realizar novamente a inclusão?"_s)) {
            v_.MostrarPagina(u"PageControl"_s, kPaginaCarteira);
            v_.Focar(alterando ? kValorCarteira : kLookupCarteira);
            return;
        }
    }
    const TLinhaGrade* c = carteiraEscolhida();
    // DATA joins the sale's issue date to the present time of day: a sale dated 10 March and
    // recorded at 15:20 gets 10 March 15:20, whatever today's date is.
    TLinhaGrade linha{{u"DESCRICAO"_s, c ? Texto(*c, u"DESCRICAOCARTEIRA"_s) : QString()},
                      {u"TIPOPEDIDO"_s, u"51"_s},
                      {u"CODPEDIDO"_s, m_.FCodPedido()},
                      {u"CODEMPRESA"_s, sessaoAtual::codigoFilial()},
                      {u"IDCARTEIRADIGITAL"_s, c ? c->value(u"IDCARTEIRADIGITAL"_s).toInt() : 0},
                      {u"VALOR"_s, valor},
                      {u"STATUS"_s, 2},
                      {u"DATA"_s, QDateTime(m_.FDataEmissao(), relogio::agora().time())},
                      {u"IDCONFIGCARTEIRADIGITAL"_s, idConfig},
                      {u"PIXOFFLINE"_s, 1}};
    // Has to come before PFinalizaEdicao, which sets alterada_ back to -1.
    if (alterando && alterada_ >= 0 && alterada_ < linhas.size())
        linhas.removeAt(alterada_);
    linhas.append(linha);
    PFinalizaEdicao();
    MostrarGrade();
    v_.DefinirLinhaAtual(Config().Grade, static_cast<int>(linhas.size()) - 1);
    m_.PAtualizaTotais();
}

// Deletes the current row after a confirmation. It does nothing during an edit or without a valid
// current row. Operation 3 is displayed while the question is open, and 0 returns whatever the
// answer.
void TAbaCarteiraDigital::PExclusao()
{
    const int linha = v_.LinhaAtual(Config().Grade);
    if (linha < 0 || linha >= Linhas().size() || m_.EmEdicao())
        return;
    m_.PMostraOperacao(3);
    // The selected payment is the one deleted, even when another row holds
    // the same wallet and value.
    if (TMessageUtil::Perguntar(u"Confirma a exclusão deste pagamento digital?"_s, u"Confirmação"_s)) {
        LinhasEditaveis().removeAt(linha);
        MostrarGrade();
        m_.PMostraTotais();
    }
    v_.MostrarPagina(u"PageControl"_s, kPaginaCarteira);
    v_.Focar(Config().BtInclusao);
    m_.PMostraOperacao(0);
}

// Nothing has to be undone here, because the typed values reach the rows only in POk.
void TAbaCarteiraDigital::PCancelar() { PFinalizaEdicao(); }

// Common end of OK and cancel: forgets the altered row, lets the base class finish, empties the
// boxes and returns the focus to the inclusion button.
void TAbaCarteiraDigital::PFinalizaEdicao()
{
    alterada_ = -1;
    TAbaEntrada::PFinalizaEdicao();
    PLimpaCamposCartDigital();
    v_.MostrarPagina(u"PageControl"_s, kPaginaCarteira);
    v_.Focar(Config().BtInclusao);
}
