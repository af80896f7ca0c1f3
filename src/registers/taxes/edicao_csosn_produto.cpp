/*
 * Edits a product's CSOSN rows in memory: Carregar fills them from the database or the caller's
 * list, Gravar and Excluir change them, and MontarLista turns them into a new list. Rows hold the
 * short signs for person and operation, which are mapped back to numbers on the way out. ConfereOk
 * decides what happens on confirmation from the branch's regime, the profile setting and the rows
 * present, so it is meant to be asked before MontarLista.
 */
#include "registers/taxes/edicao_csosn_produto.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TEdicaoCsosnProduto::TEdicaoCsosnProduto(TSQLConnection* Conexao, QString CodProd)
    : conexao_(Conexao), codProd_(std::move(CodProd)), cadastro_(TCsosnDao(Conexao).RetornarLista())
{
}

TEdicaoCsosnProduto::~TEdicaoCsosnProduto() = default;

QString TEdicaoCsosnProduto::SiglaOperacao(int Operacao)
{
    switch (Operacao) {
    case 0:
        return u"Est"_s;
    case 1:
        return u"Int"_s;
    case 2:
        return u"Ext"_s;
    default:
        return {};
    }
}

// Searches through SiglaOperacao itself, so both directions share one table and cannot drift
// apart.
int TEdicaoCsosnProduto::OperacaoDaSigla(const QString& Sigla)
{
    for (int i = 0; i < 3; ++i)
        if (SiglaOperacao(i) == Sigla)
            return i;
    return -1;
}

QString TEdicaoCsosnProduto::SiglaPessoa(int TipoPessoa)
{
    return TipoPessoa == 0 ? u"F"_s : TipoPessoa == 1 ? u"J"_s : QString();
}

int TEdicaoCsosnProduto::PessoaDaSigla(const QString& Sigla)
{
    return Sigla == u"F"_s ? 0 : Sigla == u"J"_s ? 1 : -1;
}

QString TEdicaoCsosnProduto::Completo(const QString& Codigo)
{
    // Blanks are trimmed before padding so they do not count as digits: " 101" becomes "0101".
    return TFuncoes::PreencherZerosEsquerda(Codigo.trimmed(), 4);
}

std::optional<QString> TEdicaoCsosnProduto::Descricao(const QString& Codigo) const
{
    // If the register could not be loaded, every code counts as unregistered.
    if (!cadastro_)
        return std::nullopt;
    if (const TCsosn* c = cadastro_->Localizar(Codigo))
        return c->GetDescricao();
    return std::nullopt;
}

void TEdicaoCsosnProduto::acrescentar(const TCSOSNPorProduto& Linha, const QString& Descricao)
{
    TLinha l;
    l.Codigo = Linha.GetCodcsosn();
    l.Descricao = Descricao;
    l.TipoPessoa = SiglaPessoa(Linha.GetTipopessoa());
    l.Operacao = SiglaOperacao(Linha.GetOperacao());
    l.Padrao = Linha.GetPadrao() == 1;
    linhas_.append(l);
}

bool TEdicaoCsosnProduto::Carregar(TColCSOSNPorProduto* Lista, bool CarregarDoBanco)
{
    linhas_.clear();
    mostrouLinhas_ = false;
    // Counts the rows of the source, not those shown, so the result can be true while linhas_ is
    // empty because every row was filtered out.
    int origem = 0;
    if (CarregarDoBanco) {
        const auto guardadas = TCSOSNPorProdutoDAO(conexao_).RetornarPorProduto(codProd_);
        if (guardadas) {
            origem = guardadas->Count();
            // On this path a code missing from the register drops its row, and the length and
            // "0000" filters of the other path do not apply.
            for (const TCSOSNPorProduto* l : guardadas->Itens())
                if (const auto d = Descricao(l->GetCodcsosn()))
                    acrescentar(*l, *d);
        }
        mostrouLinhas_ = !linhas_.isEmpty();
        return origem > 0;
    }

    // Owns the stored rows that fonte merely points to, so it has to outlive the loop that reads
    // them.
    std::unique_ptr<TColCSOSNPorProduto> guardadas;
    QList<TCSOSNPorProduto*> fonte;
    if (Lista) {
        for (TCSOSNPorProduto* l : Lista->Itens()) {
            // Changes the caller's own objects, including rows that the filter below then leaves
            // out.
            l->SetCodprod(codProd_);
            fonte.append(l);
        }
    } else {
        guardadas = TCSOSNPorProdutoDAO(conexao_).RetornarPorProduto(codProd_);
        if (guardadas)
            for (TCSOSNPorProduto* l : guardadas->Itens())
                fonte.append(l);
        // Codes are compared as text, and the stable sort keeps rows of equal code in the order
        // they were read. A caller's list is not sorted.
        std::stable_sort(fonte.begin(), fonte.end(), [](const TCSOSNPorProduto* a, const TCSOSNPorProduto* b) {
            return a->GetCodcsosn() < b->GetCodcsosn();
        });
    }
    origem = static_cast<int>(fonte.size());
    for (const TCSOSNPorProduto* l : fonte) {
        const QString codigo = l->GetCodcsosn();
        // "101" is skipped for its three characters, while "0101" passes.
        if (codigo.size() <= 3 || codigo == u"0000"_s)
            continue;
        acrescentar(*l, Descricao(codigo).value_or(QString()));
    }
    // Only Carregar sets this flag; adding or deleting rows afterwards does not change it.
    mostrouLinhas_ = !linhas_.isEmpty();
    return origem > 0;
}

bool TEdicaoCsosnProduto::TemPadrao() const
{
    return std::any_of(linhas_.cbegin(), linhas_.cend(), [](const TLinha& l) { return l.Padrao; });
}

int TEdicaoCsosnProduto::LinhaDoPar(const QString& TipoPessoa, const QString& Operacao, int Ignorar) const
{
    // Ignorar lets a row being edited be left out, so that it does not match itself; -1 excludes
    // none, as indexes start at 0.
    for (int i = 0; i < linhas_.size(); ++i)
        if (i != Ignorar && linhas_[i].TipoPessoa == TipoPessoa && linhas_[i].Operacao == Operacao)
            return i;
    return -1;
}

// Any index outside the list appends, not just -1. The person and operation pair and the default
// mark are stored unchecked, so a clash has to be looked for beforehand with LinhaDoPar.
void TEdicaoCsosnProduto::Gravar(int Linha, TLinha Nova)
{
    Nova.Codigo = Completo(Nova.Codigo);
    if (Linha >= 0 && Linha < linhas_.size())
        linhas_[Linha] = std::move(Nova);
    else
        linhas_.append(std::move(Nova));
}

void TEdicaoCsosnProduto::Excluir(int Linha)
{
    if (Linha >= 0 && Linha < linhas_.size())
        linhas_.removeAt(Linha);
}

bool TEdicaoCsosnProduto::FilialSimplesNacional() const
{
    TFiliais* filial = TSessao::get()->RetornaFilial();
    // Regime "S" settles the answer without reading the NF-e parameters.
    if (filial->GetRegimetributario() == u"S"_s)
        return true;
    const auto paranfe = TParametrosBO::getInstancia(conexao_)->RetornaParanfe(filial->GetCodempresa());
    // Missing parameters give an empty code, which counts as not Simples Nacional.
    const QString crt = paranfe ? paranfe->GetCodregtribut().trimmed() : QString();
    return crt == u"1"_s || crt == u"2"_s;
}

bool TEdicaoCsosnProduto::ConsiderarCSOSNPerfil() const
{
    const auto config = TParametrosBO::getInstancia(conexao_)->RetornaPerfilImpostoConfig();
    return config && config->GetConsiderarCSOSNPerfil();
}

TEdicaoCsosnProduto::TResultadoOk TEdicaoCsosnProduto::ConfereOk(bool VinculadoPerfil) const
{
    // The order of the tests matters. Outside Simples Nacional the rows are accepted even when
    // empty or without a default, and a product whose profile supplies the CSOSN is let through
    // before the rows are examined. Only the remaining case requires at least one row and then a
    // default.
    if (!FilialSimplesNacional())
        return TResultadoOk::NovaLista;
    if (VinculadoPerfil && ConsiderarCSOSNPerfil())
        return TResultadoOk::ListaDoChamador;
    if (linhas_.isEmpty())
        return TResultadoOk::SemLancamento;
    if (!TemPadrao())
        return TResultadoOk::SemPadrao;
    return TResultadoOk::NovaLista;
}

std::unique_ptr<TColCSOSNPorProduto> TEdicaoCsosnProduto::MontarLista() const
{
    auto lista = std::make_unique<TColCSOSNPorProduto>();
    for (const TLinha& l : linhas_) {
        auto* linha = new TCSOSNPorProduto;
        linha->SetCodcsosn(l.Codigo);
        linha->SetCodprod(codProd_);
        // An unknown sign is stored as -1, for the person type as well. The description is not
        // carried over.
        linha->SetOperacao(OperacaoDaSigla(l.Operacao));
        linha->SetTipopessoa(PessoaDaSigla(l.TipoPessoa));
        linha->SetPadrao(l.Padrao ? 1 : 0);
        lista->Add(linha);
    }
    return lista;
}
