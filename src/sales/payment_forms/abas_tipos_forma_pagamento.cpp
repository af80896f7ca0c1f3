// The four entry tabs of the payment-forms screen: their fields, grids and
// keys, and how each reads and rewrites its list of the composite.
#include "sales/payment_forms/abas_forma_pagamento.h"

#include "core/funcoes/message_util.h"
#include "core/validacoes/validacoes.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

template <class Lista>
void esvazia(Lista& L)
{
    while (L.Count() > 0)
        L.Remover(0);
}

// The tab is described to TAbaEntrada by text: control names, table fields and messages. The
// compiler does not check these names, so renaming a table field here means renaming it in
// Carregar and Devolver too, which use the same literals as row keys.
TAbaEntrada::TConfig configBanco()
{
    TAbaEntrada::TConfig c;
    c.Pagina = u"TabBanco"_s;
    c.Grade = u"DBGridBanco"_s;
    c.BtInclusao = u"btInclusaoBanco"_s;
    c.BtAlteracao = u"btAlteracaoBanco"_s;
    c.BtExclusao = u"btExclusaoBanco"_s;
    c.BtOk = u"btOkBanco"_s;
    c.BtCancelar = u"btCancelarBanco"_s;
    // In each pair the control comes first and the table field second. The Dep suffix keeps these
    // controls apart from CodBanco, CodAgen and Conta on the cheque page, while the table fields
    // may repeat those names because each tab holds its own rows.
    c.Campos = {{u"CodBancoDep"_s, u"CodBanco"_s}, {u"CodAgenDep"_s, u"CodAgen"_s}, {u"ContaDep"_s, u"Conta"_s},
                {u"NumDoc"_s, u"NumDoc"_s},       {u"ValorDeposito"_s, u"ValorDep"_s}, {u"Historico"_s, u"Historico"_s}};
    // NomeBanco and NomeAgen have no box in Campos: Carregar looks them up from the codes, so they
    // are shown here but not typed.
    c.Colunas = {u"CodBanco"_s, u"NomeBanco"_s, u"CodAgen"_s, u"NomeAgen"_s, u"Conta"_s,
                 u"NumDoc"_s,   u"ValorDep"_s,  u"Historico"_s};
    c.Dinheiro = {u"ValorDep"_s};
    // NumDoc is outside the key, so a second deposit into the same bank, agency and account is
    // refused even when its document number differs.
    c.Chave = {u"CodBanco"_s, u"CodAgen"_s, u"Conta"_s};
    c.MensagemChave = u"Banco, agência e conta já foram informados."_s;
    c.PerguntaExclusao = u"Confirma a exclusão deste depósito?"_s;
    c.CampoValor = u"ValorDep"_s;
    c.CancelarMarcaC = true;
    return c;
}

TAbaEntrada::TConfig configCheque()
{
    TAbaEntrada::TConfig c;
    c.Pagina = u"TabCheque"_s;
    c.Grade = u"DBGridCheque"_s;
    c.BtInclusao = u"btInclusaoCheque"_s;
    c.BtAlteracao = u"btAlteracaoCheque"_s;
    c.BtExclusao = u"btExclusaoCheque"_s;
    c.BtOk = u"btOkCheque"_s;
    c.BtCancelar = u"btCancelarCheque"_s;
    // Dt_Emissao leads the list and therefore gets the focus when an edit starts. NomeBanco has a
    // box of its own here, unlike in the deposit tab, so the name is stored with the cheque
    // instead of being looked up when it is loaded.
    c.Campos = {{u"Dt_Emissao"_s, u"DT_Emissao"_s}, {u"Dt_Entrada"_s, u"DT_Entrada"_s}, {u"CGCCPFcli"_s, u"CGCCPF"_s},
                {u"Sacado"_s, u"Sacado"_s},         {u"CodBanco"_s, u"CodBanco"_s},     {u"NomeBanco"_s, u"NomeBanco"_s},
                {u"CodAgen"_s, u"CodAgen"_s},       {u"Conta"_s, u"Conta"_s},           {u"NumCheque"_s, u"NumCheque"_s},
                {u"ValorCh"_s, u"VlrCheque"_s}};
    c.Colunas = {u"DT_Emissao"_s, u"DT_Entrada"_s, u"CGCCPF"_s, u"Sacado"_s,    u"CodBanco"_s,
                 u"NomeBanco"_s,  u"CodAgen"_s,    u"Conta"_s,  u"NumCheque"_s, u"VlrCheque"_s};
    c.Dinheiro = {u"VlrCheque"_s};
    c.Datas = {u"DT_Emissao"_s, u"DT_Entrada"_s};
    // The cheque number is part of the key, so several cheques of one account can be entered:
    // numbers 1001 and 1002 are both accepted, a second 1001 is refused.
    c.Chave = {u"CodBanco"_s, u"CodAgen"_s, u"Conta"_s, u"NumCheque"_s};
    c.MensagemChave = u"Banco, agência, conta e número do cheque já foram informados."_s;
    c.PerguntaExclusao = u"Confirma a exclusão deste cheque?"_s;
    c.CampoValor = u"VlrCheque"_s;
    c.CancelarMarcaC = true;
    return c;
}

// Convênio rows carry more than this configuration names. FormaPagto, Processado and ModeloCartao
// have neither box nor column, yet Devolver reads them, so code that rebuilds a row has to carry
// them over or Devolver falls back to its defaults.
TAbaEntrada::TConfig configConvenio()
{
    TAbaEntrada::TConfig c;
    c.Pagina = u"TabConvenio"_s;
    c.Grade = u"DBGridConvenio"_s;
    c.BtInclusao = u"btInclusaoConvenio"_s;
    c.BtAlteracao = u"btAlteracaoConvenio"_s;
    c.BtExclusao = u"btExclusaoConvenio"_s;
    c.BtOk = u"btOkConvenio"_s;
    c.BtCancelar = u"btCancelarConvenio"_s;
    c.Campos = {{u"CodConvenio"_s, u"CodConvenio"_s},
                {u"Matricula"_s, u"Matricula"_s},
                {u"Conveniado"_s, u"Conveniado"_s},
                {u"ValorConv"_s, u"ValorConv"_s},
                {u"CodAutorizacao"_s, u"CodAutorizacao"_s},
                {u"DoctoAutorizacao"_s, u"DoctoAutorizacao"_s}};
    // Descricao and CodPrazo are shown without a box in Campos: the first is looked up from the
    // code, the second travels in the row and is handed back by Devolver.
    c.Colunas = {u"CodConvenio"_s, u"Descricao"_s, u"Matricula"_s, u"Conveniado"_s, u"ValorConv"_s, u"CodPrazo"_s};
    c.Colunas << u"CodAutorizacao"_s << u"DoctoAutorizacao"_s;
    c.Dinheiro = {u"ValorConv"_s};
    // The same convênio may appear once per Matricula: code 12 with 100 and with 200 makes two
    // rows, while a repeat of 12 with 100 is refused. Approved TEF cards are stored whatever their
    // key.
    c.Chave = {u"CodConvenio"_s, u"Matricula"_s};
    c.MensagemChave = u"O convênio já foi informado."_s;
    c.PerguntaExclusao = u"Confirma a exclusão deste convênio?"_s;
    c.CampoValor = u"ValorConv"_s;
    return c;
}

// Chave and MensagemChave stay empty, so this configuration names no field that two payments may
// not share. CancelarMarcaC keeps its default of false, unlike in the bank and cheque tabs.
TAbaEntrada::TConfig configCarteira()
{
    TAbaEntrada::TConfig c;
    c.Pagina = u"tabCartDigital"_s;
    c.Grade = u"DBGridCartDigital"_s;
    c.BtInclusao = u"btnInclusaoCartDigital"_s;
    c.BtAlteracao = u"btnAlteracaoCartDigital"_s;
    c.BtExclusao = u"btnExclusaoCartDigital"_s;
    c.BtOk = u"btnOkCartDigital"_s;
    c.BtCancelar = u"btnCancelarCartDigital"_s;
    // The lookup is stored as the configuration id, not as the wallet's name. DESCRICAO in the
    // grid is derived from that id, so the two must change together in a row.
    c.Campos = {{u"MostraCartDigital"_s, u"IDCONFIGCARTEIRADIGITAL"_s}, {u"ValorCartDigital"_s, u"VALOR"_s}};
    c.Colunas = {u"DESCRICAO"_s, u"VALOR"_s, u"STATUS"_s};
    c.Dinheiro = {u"VALOR"_s};
    c.PerguntaExclusao = u"Confirma a exclusão deste pagamento digital?"_s;
    c.CampoValor = u"VALOR"_s;
    return c;
}

}  // namespace

// ---------------------------------------------------------------- bank

TAbaBanco::TAbaBanco(TMotorFormaPagamento& Motor) : TAbaEntrada(Motor, configBanco()) {}

// The names are looked up again from the codes rather than read from the composite, so a bank or
// agency that is not registered shows its code beside an empty name. NumOrd is kept in the row
// without a column.
void TAbaBanco::Carregar(const TFormaPagamentoMovanta& Forma)
{
    // Rows are added one by one below, so without this a second load would list the deposits twice
    // and double the tab's total.
    Limpar();
    for (const TFormaBanco* b : Forma.Bancos().Itens())
        AdicionarLinha({{u"CodBanco"_s, b->GetCodBanco()},
                        {u"NomeBanco"_s, FNomeBanco(b->GetCodBanco())},
                        {u"CodAgen"_s, b->GetCodAgen()},
                        {u"NomeAgen"_s, FNomeAgencia(b->GetCodBanco(), b->GetCodAgen())},
                        {u"Conta"_s, b->GetConta()},
                        {u"NumDoc"_s, b->GetNumDoc()},
                        {u"ValorDep"_s, b->GetValorMov()},
                        {u"Historico"_s, b->GetHistorico()},
                        {u"NumOrd"_s, b->GetNumOrd()}});
}

// The deposits are added to whatever the composite already holds. Its list has to be emptied
// first, as TMotorFormaPagamento::PLimpaFormasPagamento does, or the deposits loaded from it would
// be there twice.
void TAbaBanco::Devolver(TFormaPagamentoMovanta& Forma) const
{
    for (const TLinhaGrade& l : Linhas()) {
        // Nothing here deletes the object, so the list that receives it through Adicionar has to
        // take ownership. The cheque and wallet tabs rely on the same rule.
        auto* b = new TFormaBanco;
        b->SetCodBanco(Texto(l, u"CodBanco"_s));
        b->SetCodAgen(Texto(l, u"CodAgen"_s));
        b->SetConta(Texto(l, u"Conta"_s));
        b->SetNumDoc(Texto(l, u"NumDoc"_s));
        b->SetValorMov(Numero(l, u"ValorDep"_s));
        b->SetHistorico(Texto(l, u"Historico"_s));
        // A deposit handed back is a new one: its bank movement is made
        // when the invoice is billed.
        Forma.Bancos().Adicionar(b);
    }
}

// ---------------------------------------------------------------- cheque

TAbaCheque::TAbaCheque(TMotorFormaPagamento& Motor) : TAbaEntrada(Motor, configCheque()) {}

// CodCliente goes into the row although the tab has no box or column for it. This is how a cheque
// recorded for one client keeps that client when Devolver writes it back under a document of
// another.
void TAbaCheque::Carregar(const TFormaPagamentoMovanta& Forma)
{
    Limpar();
    for (const TFormaCheque* c : Forma.Cheques().Itens())
        AdicionarLinha({{u"DT_Emissao"_s, c->GetDtEmissao()},
                        {u"DT_Entrada"_s, c->GetDtEntrada()},
                        {u"CodCliente"_s, c->GetCodCliente()},
                        {u"CGCCPF"_s, c->GetCgcCpf()},
                        {u"Sacado"_s, c->GetSacado()},
                        {u"CodBanco"_s, c->GetCodBanco()},
                        {u"NomeBanco"_s, c->GetNomeBanco()},
                        {u"CodAgen"_s, c->GetCodAgen()},
                        {u"Conta"_s, c->GetConta()},
                        {u"NumCheque"_s, c->GetNumCheque()},
                        {u"VlrCheque"_s, c->GetVlrCheque()}});
}

void TAbaCheque::Devolver(TFormaPagamentoMovanta& Forma) const
{
    for (const TLinhaGrade& l : Linhas()) {
        auto* c = new TFormaCheque;
        // A missing or unconvertible value becomes an invalid QDate here, not an error, so the
        // dates must have been checked before the row was stored.
        c->SetDtEmissao(l.value(u"DT_Emissao"_s).toDate());
        c->SetDtEntrada(l.value(u"DT_Entrada"_s).toDate());
        // The test is for the presence of the field, not for its content: a loaded cheque with an
        // empty client code stays empty, and a row without the field takes the client of the
        // document.
        c->SetCodCliente(l.contains(u"CodCliente"_s) ? Texto(l, u"CodCliente"_s) : m_.FCodCliente());
        c->SetCgcCpf(Texto(l, u"CGCCPF"_s));
        c->SetSacado(Texto(l, u"Sacado"_s));
        c->SetCodBanco(Texto(l, u"CodBanco"_s));
        c->SetNomeBanco(Texto(l, u"NomeBanco"_s));
        c->SetCodAgen(Texto(l, u"CodAgen"_s));
        c->SetConta(Texto(l, u"Conta"_s));
        c->SetNumCheque(Texto(l, u"NumCheque"_s));
        c->SetVlrCheque(Numero(l, u"VlrCheque"_s));
        Forma.Cheques().Adicionar(c);
    }
}

bool TAbaCheque::FValidaCPFCNPJCheque()
{
    const QString documento = v_.Texto(u"CGCCPFcli"_s).trimmed();
    // A blank box passes because the document is optional here. The number is tried as J and then
    // as F, and one match is enough, so the user does not have to say which kind was typed.
    if (documento.isEmpty() || FValidaCPFCNPJ(documento, u"J"_s) || FValidaCPFCNPJ(documento, u"F"_s))
        return true;
    TMessageUtil::MostrarAlerta(u"Este número não é válido como CPF/CNPJ."_s);
    v_.DefinirTexto(u"CGCCPFcli"_s, {});
    // The page is brought to the front before the box is queried and focused, since a box on a
    // hidden page could not take the focus. The focus is skipped when the box is disabled or
    // hidden, but the result is still false.
    v_.MostrarPagina(u"PageControl"_s, u"TabCheque"_s);
    if (v_.Habilitado(u"CGCCPFcli"_s) && v_.Visivel(u"CGCCPFcli"_s))
        v_.Focar(u"CGCCPFcli"_s);
    return false;
}

// ---------------------------------------------------------------- convênio

TAbaConvenio::TAbaConvenio(TMotorFormaPagamento& Motor) : TAbaEntrada(Motor, configConvenio()) {}

// The card kind is stored one higher than the grid's model, hence the subtraction: kind 1 becomes
// model 0, and kind 0, no model, becomes -1. Devolver reverses this, so both must change together.
void TAbaConvenio::Carregar(const TFormaPagamentoMovanta& Forma)
{
    Limpar();
    for (const TFormaConvenio* c : Forma.Convenios().Itens())
        AdicionarLinha({{u"CodConvenio"_s, c->GetCodConvenio()},
                        {u"Descricao"_s, m_.FDescricaoConvenio(c->GetCodConvenio())},
                        {u"Matricula"_s, c->GetMatricula()},
                        {u"Conveniado"_s, c->GetConveniado()},
                        {u"ValorConv"_s, c->GetValorTotal()},
                        {u"CodPrazo"_s, c->GetCodPrazo()},
                        {u"CodAutorizacao"_s, c->GetCodAutorizacao()},
                        {u"DoctoAutorizacao"_s, c->GetDoctoAutorizacao()},
                        {u"FormaPagto"_s, static_cast<int>(c->GetFormaPagto())},
                        {u"Processado"_s, c->GetProcessado()},
                        {u"ModeloCartao"_s, static_cast<int>(c->GetModeloCartao()) - 1}});
}

void TAbaConvenio::Devolver(TFormaPagamentoMovanta& Forma) const
{
    for (const TLinhaGrade& l : Linhas()) {
        // The card kind is the grid's model + 1 for the models 0 to 5 (an
        // empty model counts as 0) and 0 for -1.
        const int modelo = l.value(u"ModeloCartao"_s, 0).toInt();
        // A stored kind 3 was loaded as model 2 and goes back as 3; -1 goes back as 0, and so does
        // a model beyond the range, such as 6. The range test also keeps a negative number from
        // wrapping in the unsigned cast.
        const quint8 tipoCartao = modelo >= 0 && modelo <= 5 ? static_cast<quint8>(modelo + 1) : 0;
        Forma.Convenios().Adicionar(
            TFormaConvenio::CreatePreenchido(Texto(l, u"CodConvenio"_s), Texto(l, u"Matricula"_s),
                                             Texto(l, u"Conveniado"_s), Texto(l, u"CodPrazo"_s),
                                             Texto(l, u"CodAutorizacao"_s), Texto(l, u"DoctoAutorizacao"_s),
                                             Numero(l, u"ValorConv"_s), l.value(u"Processado"_s).toBool(),
                                             static_cast<quint8>(l.value(u"FormaPagto"_s, 2).toInt()), tipoCartao)
                .release());
    }
}

// ---------------------------------------------------------------- digital wallet

TAbaCarteiraDigital::TAbaCarteiraDigital(TMotorFormaPagamento& Motor) : TAbaEntrada(Motor, configCarteira()) {}

// Fields without a column, such as IDPAGAMENTO, LINKQRCODE and PIXOFFLINE, are loaded all the
// same, because Devolver builds new payment objects from the rows alone and would otherwise lose
// them.
void TAbaCarteiraDigital::Carregar(const TFormaPagamentoMovanta& Forma)
{
    Limpar();
    for (const TPagamentoDigital* p : Forma.CarteiraDigital().Itens())
        AdicionarLinha({{u"DESCRICAO"_s, FDescricaoCarteira(p->GetIdConfigCarteiraDigital())},
                        {u"ID_DAVPV"_s, p->GetID_DAVPV()},
                        {u"TIPOPEDIDO"_s, p->GetTipoPedido()},
                        {u"CODPEDIDO"_s, p->GetCodPedido()},
                        {u"CODEMPRESA"_s, p->GetCodEmpresa()},
                        {u"IDCARTEIRADIGITAL"_s, p->GetIdCarteiraDigital()},
                        {u"IDPAGAMENTO"_s, p->GetIdPagamento()},
                        {u"VALOR"_s, p->GetValor()},
                        {u"STATUS"_s, p->GetStatus()},
                        {u"LINKQRCODE"_s, p->GetLinkQrCode()},
                        {u"DATA"_s, p->GetData()},
                        {u"IDCONFIGCARTEIRADIGITAL"_s, p->GetIdConfigCarteiraDigital()},
                        {u"PIXOFFLINE"_s, p->GetPixOffline()}});
}

void TAbaCarteiraDigital::Devolver(TFormaPagamentoMovanta& Forma) const
{
    for (const TLinhaGrade& l : Linhas()) {
        auto* p = new TPagamentoDigital;
        p->SetID_DAVPV(Texto(l, u"ID_DAVPV"_s));
        p->SetTipoPedido(Texto(l, u"TIPOPEDIDO"_s));
        p->SetCodPedido(Texto(l, u"CODPEDIDO"_s));
        p->SetCodEmpresa(Texto(l, u"CODEMPRESA"_s));
        // toInt gives 0 for a field the row lacks, so a payment without a wallet or payment id is
        // handed back with 0 in its place.
        p->SetIdCarteiraDigital(l.value(u"IDCARTEIRADIGITAL"_s).toInt());
        p->SetIdPagamento(l.value(u"IDPAGAMENTO"_s).toInt());
        p->SetValor(Numero(l, u"VALOR"_s));
        p->SetStatus(l.value(u"STATUS"_s).toInt());
        p->SetLinkQrCode(Texto(l, u"LINKQRCODE"_s));
        // A row without DATA leaves the date as the new object set it; converting the missing
        // value would overwrite it with an invalid date.
        if (l.contains(u"DATA"_s))
            p->SetData(l.value(u"DATA"_s).toDateTime());
        p->SetIdConfigCarteiraDigital(l.value(u"IDCONFIGCARTEIRADIGITAL"_s).toInt());
        p->SetPixOffline(l.value(u"PIXOFFLINE"_s).toInt());
        Forma.CarteiraDigital().Adicionar(p);
    }
}
