#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"

#include "core/db/condicao_sql.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/contabil/integracao_contabil.h"
#include "model/fiscal/contabil/integracao_contabil_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<int> inteiroLanc(const QString& Texto)
{
    bool ok = false;
    const int v = Texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The code's digits laid into the branch's account mask: each "." kept,
// every other position the next digit, "#" once they run out.
QString lancContaNaMascara(const QString& Codigo, const QString& Mascara)
{
    QString digitos;
    for (const QChar c : Codigo)
        if (c.isDigit())
            digitos += c;
    QString conta;
    int i = 0;
    for (const QChar m : Mascara) {
        if (m == u'.')
            conta += m;
        else
            conta += i < digitos.size() ? digitos.at(i++) : u'#';
    }
    return conta.left(Mascara.size());
}

}  // namespace

const QString TLancamentosContabeisTipoOperacao::kForm = u"*DEFAULT*"_s;

TLancamentosContabeisTipoOperacao::TLancamentosContabeisTipoOperacao(TCustomConnection* Conexao, bool PorFilial,
                                                                     QString FilialLogada)
    : conexao_(Conexao), porFilial_(PorFilial), filialLogada_(std::move(FilialLogada)), consultas_(Conexao)
{
}

const QStringList& TLancamentosContabeisTipoOperacao::TiposIntegracao()
{
    static const QStringList tipos{u"0 - Nenhuma"_s, u"1 - À vista"_s, u"2 - A prazo"_s};
    return tipos;
}

QString TLancamentosContabeisTipoOperacao::FiltroContas(const QString& CodEmpresa) const
{
    if (!porFilial_)
        return u"%"_s;
    return CodEmpresa.trimmed().isEmpty() ? filialLogada_ : CodEmpresa.trimmed();
}

QList<operacoes::TContaPlano> TLancamentosContabeisTipoOperacao::Contas(bool Debito, const QString& CodEmpresa)
{
    return consultas_.ContasAnaliticas(Debito ? u"D"_s : u"C"_s, FiltroContas(CodEmpresa));
}

QList<THistctb> TLancamentosContabeisTipoOperacao::Historicos()
{
    return THistctbDao(conexao_).ListaPorDescricao({});
}

TContaConferidaFilial TLancamentosContabeisTipoOperacao::ConfereFilial(const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return {};
    const QString codigo = FStrZero(t, 2);
    if (!consultas_.ExisteFilial(codigo))
        return {u"Código de filial ou empresa inválido!"_s, {}, {}};
    return {QString(), codigo, {}};
}

std::optional<operacoes::TContaPlano>
TLancamentosContabeisTipoOperacao::LocalizaContaCt(const QString& Codigo, const QString& Filial,
                                                   const QString& CodEmpresa)
{
    QString filial = Filial.trimmed();
    if (filial.isEmpty())
        filial = CodEmpresa.trimmed();
    if (filial.isEmpty())
        filial = filialLogada_;
    const std::optional<QString> mascara = consultas_.MascaraDaFilial(filial);
    const QString analitica = mascara ? lancContaNaMascara(Codigo, *mascara) : Codigo.left(20);
    const int reduzida = inteiroLanc(Codigo).value_or(-1);
    return consultas_.LocalizaConta(reduzida, analitica, porFilial_ ? filial : u"%"_s);
}

bool TLancamentosContabeisTipoOperacao::LocalizaIntContaCtI(const QString& Codigo, const QString& CodEmpresa)
{
    const QString filial = CodEmpresa.trimmed().isEmpty() ? u"%"_s : CodEmpresa.trimmed();
    return TIntcontactiDao(conexao_)
               .Retorna(TCondicaoSQL(u"CODCONTA = :CODCONTA AND CODEMPRESA LIKE :CODEMPRESA"_s,
                                     {{u"CODCONTA"_s, Codigo.trimmed().toUpper().left(8)},
                                      {u"CODEMPRESA"_s, filial}}))
           != nullptr;
}

TContaConferidaFilial TLancamentosContabeisTipoOperacao::ConfereConta(bool Debito, const QString& Texto,
                                                                        const QString& CodEmpresa)
{
    const QString codigo = Texto.trimmed().toUpper();
    if (codigo.isEmpty())
        return {};
    const QString lado = Debito ? u"débito"_s : u"crédito"_s;
    if (!inteiroLanc(codigo)) {
        if (LocalizaIntContaCtI(codigo, CodEmpresa))
            return {QString(), codigo, {}};
        return {u"Conta de "_s + lado + u" inválida!"_s, {}, {}};
    }
    if (const auto conta = LocalizaContaCt(codigo, {}, CodEmpresa)) {
        if (conta->AnalSint != u"A"_s)
            return {u"Conta de "_s + lado + u" inválida!\rEsta conta deve ser analítica!"_s, {}, {}};
        if (Debito && conta->NatLancamentos == u"C"_s)
            return {u"Esta Conta não pode ser utilizada como conta de débito, pois sua natureza é de crédito!"_s, {},
                    {}};
        if (!Debito && conta->NatLancamentos == u"D"_s)
            return {u"Esta conta não pode ser utilizada como conta de crédito, pois sua natureza é de débito!"_s, {},
                    {}};
        return {QString(), codigo, conta->Descricao};
    }
    if (LocalizaIntContaCtI(codigo, CodEmpresa))
        return {QString(), codigo, {}};
    return {u"Conta de "_s + lado + u" não cadastrada nessa empresa!"_s, {}, {}};
}

TContaConferidaFilial TLancamentosContabeisTipoOperacao::ConfereHistorico(const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return {};
    if (!inteiroLanc(t))
        return {Texto + u" não é um código histórico válido!"_s, {}, {}};
    const QString codigo = FStrZero(t, 5);
    const auto historico = THistctbDao(conexao_).Busca(codigo);
    if (!historico)
        return {u"Histórico não cadastrado!"_s, {}, {}};
    return {QString(), codigo, historico->GetDescricao()};
}

int TLancamentosContabeisTipoOperacao::Busca(const QString& Debito, const QString& Credito) const
{
    const bool debitoNumero = inteiroLanc(Debito).has_value();
    const bool creditoNumero = inteiroLanc(Credito).has_value();
    for (int i = 0; i < linhas_.size(); ++i) {
        const TLancamentoContabil& l = linhas_.at(i);
        if ((debitoNumero ? l.Debito : l.DescricaoDebito) == Debito
            && (creditoNumero ? l.Credito : l.DescricaoCredito) == Credito)
            return i;
    }
    return -1;
}

QString TLancamentosContabeisTipoOperacao::confere(const TCamposLancamento& Campos, int Linha,
                                                   TLancamentoContabil& Saida)
{
    const TContaConferidaFilial debito = ConfereConta(true, Campos.ContaDeb, Campos.CodEmpresa);
    if (!debito.Aceita())
        return debito.Recusa;
    const TContaConferidaFilial credito = ConfereConta(false, Campos.ContaCred, Campos.CodEmpresa);
    if (!credito.Aceita())
        return credito.Recusa;
    const TContaConferidaFilial historico = ConfereHistorico(Campos.CodigoHis);
    if (!historico.Aceita())
        return historico.Recusa;
    if (debito.Codigo.isEmpty() && credito.Codigo.isEmpty())
        return u"As contas de débito e crédito devem ser informadas!"_s;
    const int achada = Busca(debito.Codigo, credito.Codigo);
    if (achada >= 0 && achada != Linha)
        return u"Esse par débito-crédito já foi cadastrado!"_s;

    Saida = {};
    Saida.CodEmpresa = Campos.CodEmpresa.trimmed();
    // An account the chart does not show is an integration account: "*" and its code.
    if (debito.Descricao.isEmpty()) {
        Saida.Debito = u"*"_s;
        Saida.DescricaoDebito = debito.Codigo;
    } else {
        Saida.Debito = debito.Codigo;
        Saida.DescricaoDebito = debito.Descricao;
    }
    if (credito.Descricao.isEmpty()) {
        Saida.Credito = u"*"_s;
        Saida.DescricaoCredito = credito.Codigo;
    } else {
        Saida.Credito = credito.Codigo;
        Saida.DescricaoCredito = credito.Descricao;
    }
    Saida.CodigoHis = historico.Codigo;
    Saida.DescricaoHistorico = historico.Descricao;
    Saida.Formula = Campos.Formula;
    for (int i = 0; i < 4; ++i)
        Saida.Curinga[i] = Campos.Curinga[i];
    Saida.TipoIntegracao = TiposIntegracao().value(Campos.TipoIntegracao, TiposIntegracao().first());
    return {};
}

QString TLancamentosContabeisTipoOperacao::Inclui(const TCamposLancamento& Campos)
{
    TLancamentoContabil linha;
    const QString recusa = confere(Campos, -1, linha);
    if (recusa.isEmpty())
        linhas_ << linha;
    return recusa;
}

QString TLancamentosContabeisTipoOperacao::Altera(int Linha, const TCamposLancamento& Campos)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return Inclui(Campos);
    TLancamentoContabil linha;
    const QString recusa = confere(Campos, Linha, linha);
    if (recusa.isEmpty())
        linhas_[Linha] = linha;
    return recusa;
}

void TLancamentosContabeisTipoOperacao::Exclui(int Linha)
{
    if (Linha >= 0 && Linha < linhas_.size())
        linhas_.removeAt(Linha);
}

TCamposLancamento TLancamentosContabeisTipoOperacao::Campos(int Linha) const
{
    TCamposLancamento c;
    if (Linha < 0 || Linha >= linhas_.size())
        return c;
    const TLancamentoContabil& l = linhas_.at(Linha);
    c.CodEmpresa = l.CodEmpresa;
    c.ContaDeb = l.Debito == u"*"_s ? l.DescricaoDebito : l.Debito;
    c.ContaCred = l.Credito == u"*"_s ? l.DescricaoCredito : l.Credito;
    c.CodigoHis = l.CodigoHis;
    c.Formula = l.Formula;
    for (int i = 0; i < 4; ++i)
        c.Curinga[i] = l.Curinga[i];
    if (!l.TipoIntegracao.isEmpty() && l.TipoIntegracao.at(0).isDigit())
        c.TipoIntegracao = l.TipoIntegracao.left(1).toInt();
    return c;
}

void TLancamentosContabeisTipoOperacao::Carrega(const QString& CodOper)
{
    linhas_.clear();
    tpContabPosterior_ = 1;
    if (const auto cabecalho = TIntcontabilcDao(conexao_).Retorna(filialLogada_, CodOper, kForm)) {
        if (const auto tp = inteiroLanc(cabecalho->GetTpcontabposterior()))
            tpContabPosterior_ = *tp - 1;
    }
    const auto regras = TIntcontabiliDao(conexao_).RetornaLista(
        TCondicaoSQL(u"CODEMPRESA = :CODEMPRESA AND CODOPER = :CODOPER AND FORM = :FORM"_s,
                     {{u"CODEMPRESA"_s, filialLogada_}, {u"CODOPER"_s, CodOper}, {u"FORM"_s, kForm}}));
    if (!regras)
        return;
    for (int i = 0; i < regras->Count(); ++i) {
        const TIntcontabili& r = *regras->Get(i);
        TLancamentoContabil l;
        l.CodEmpresa = r.GetCodempresaintctb().trimmed();
        const auto lado = [&](const QString& Codigo, QString& Conta, QString& Descricao) {
            const auto achada = Codigo.trimmed().isEmpty() ? std::nullopt : LocalizaContaCt(Codigo, l.CodEmpresa);
            if (achada) {
                Conta = QString::number(achada->ContaRedu);
                Descricao = achada->Descricao;
            } else {
                Conta = u"*"_s;
                Descricao = Codigo.trimmed();
            }
        };
        lado(r.GetDebito(), l.Debito, l.DescricaoDebito);
        lado(r.GetCredito(), l.Credito, l.DescricaoCredito);
        if (!r.GetCodigohis().trimmed().isEmpty()) {
            l.CodigoHis = FStrZero(r.GetCodigohis().trimmed(), 5);
            l.DescricaoHistorico = THistctbDao(conexao_).DescricaoHistorico(l.CodigoHis);
        }
        l.Formula = r.GetFormula();
        l.Curinga[0] = r.GetFormulahistpd1();
        l.Curinga[1] = r.GetFormulahistpd2();
        l.Curinga[2] = r.GetFormulahistpd3();
        l.Curinga[3] = r.GetFormulahistpd4();
        if (const auto tipo = inteiroLanc(r.GetTipointegracao()))
            l.TipoIntegracao = TiposIntegracao().value(*tipo);
        linhas_ << l;
    }
}

void TLancamentosContabeisTipoOperacao::gravaIntContaCtI(const QString& Codigo)
{
    const auto conta = LocalizaContaCt(Codigo, {});
    if (!conta || LocalizaIntContaCtI(Codigo, {}))
        return;
    TIntcontacti c;
    c.SetCodconta(Codigo);
    c.SetCodempresa(conta->CodEmpresa);
    c.SetTipocodconta(u"CR"_s);
    c.SetContaredu(QString::number(inteiroLanc(Codigo).value_or(0)));
    TIntcontactiDao(conexao_).Inserir(c);
}

void TLancamentosContabeisTipoOperacao::Grava(const QString& CodOper)
{
    TIntcontabilcDao cabecalhos(conexao_);
    TIntcontabiliDao regras(conexao_);
    for (const QString& filial : consultas_.CodigosFiliais()) {
        TIntcontabilc cabecalho;
        cabecalho.SetCodempresa(filial);
        cabecalho.SetCodoper(CodOper);
        cabecalho.SetForm(kForm);
        cabecalho.SetTpcontabposterior(QString::number(tpContabPosterior_ + 1));
        cabecalhos.Gravar(cabecalho);
        regras.ExcluirDaOperacao(filial, CodOper);
        for (const TLancamentoContabil& l : linhas_) {
            if (l.Debito.isEmpty())
                continue;
            TIntcontabili r;
            r.SetCodempresa(filial);
            r.SetCodoper(CodOper);
            r.SetForm(kForm);
            const auto conta = [&](const QString& Coluna, const QString& Descricao) {
                if (Coluna == u"*"_s)
                    return Descricao;
                gravaIntContaCtI(Coluna);
                return Coluna;
            };
            r.SetDebito(conta(l.Debito, l.DescricaoDebito));
            r.SetCredito(conta(l.Credito, l.DescricaoCredito));
            if (!l.CodigoHis.trimmed().isEmpty())
                r.SetCodigohis(l.CodigoHis);
            r.SetFormula(l.Formula);
            r.SetFormulahistpd1(l.Curinga[0]);
            r.SetFormulahistpd2(l.Curinga[1]);
            r.SetFormulahistpd3(l.Curinga[2]);
            r.SetFormulahistpd4(l.Curinga[3]);
            r.SetCodempresaintctb(l.CodEmpresa.trimmed());
            // A text not among the items (an empty column) is stored as "-1".
            const int tipo = TiposIntegracao().indexOf(l.TipoIntegracao);
            r.SetTipointegracao(tipo < 0 ? u"-1"_s : FStrZero(QString::number(tipo), 2));
            regras.Inserir(r);
        }
    }
}
