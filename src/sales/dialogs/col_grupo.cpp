#include "sales/dialogs/col_grupo.h"

#include "sales/dialogs/consultas_sel_grupo.h"

using namespace Qt::Literals::StringLiterals;

TSubGrupo* TColSubGrupo::Adicionar(const QString& CodSubGrupo, const QString& Descricao, bool Selecionado)
{
    auto s = std::make_shared<TSubGrupo>();
    s->CodSubGrupo = CodSubGrupo;
    s->Descricao = Descricao;
    s->Selecionado = Selecionado;
    itens_.append(s);
    return s.get();
}

void TColSubGrupo::Copiar(TColSubGrupo& Destino) const
{
    if (&Destino == this)
        return;
    Destino.itens_.clear();
    for (const auto& s : itens_)
        Destino.Adicionar(s->CodSubGrupo, s->Descricao, s->Selecionado);
}

void TGrupo::SetSelecionado(bool Valor)
{
    selecionado_ = Valor;
    if (!Valor)
        for (int i = 0; i < SubGrupos.Count(); ++i)
            SubGrupos.GetItem(i)->Selecionado = false;
}

bool TGrupo::TemSubGrupoMarcado() const
{
    for (int i = 0; i < SubGrupos.Count(); ++i)
        if (SubGrupos.GetItem(i)->Selecionado)
            return true;
    return false;
}

TGrupo* TColGrupo::Adicionar(const QString& CodGrupo, const QString& Descricao)
{
    auto g = std::make_shared<TGrupo>();
    g->CodGrupo = CodGrupo;
    g->Descricao = Descricao;
    itens_.append(g);
    return g.get();
}

void TColGrupo::Copiar(TColGrupo& Destino) const
{
    if (&Destino == this)
        return;
    Destino.itens_.clear();
    for (const auto& g : itens_) {
        TGrupo* novo = Destino.Adicionar(g->CodGrupo, g->Descricao);
        novo->SetSelecionado(g->Selecionado());
        g->SubGrupos.Copiar(novo->SubGrupos);
    }
}

bool TColGrupo::AlgumSelecionado() const
{
    for (const auto& g : itens_)
        if (g->Selecionado())
            return true;
    return false;
}

TCondicaoSQL TColGrupo::RetornaFiltro() const
{
    TCondicaoSQL filtro;
    QStringList partes;
    int n = 0;
    for (const auto& g : itens_) {
        if (!g->Selecionado())
            continue;
        const QString parametro = u"SELGRUPO"_s + QString::number(n);
        filtro.Parametros.append({parametro, g->CodGrupo});
        QString parte = u"(PRODUTO.CODGRUPO = :"_s + parametro;
        QStringList marcados;
        for (int i = 0; i < g->SubGrupos.Count(); ++i)
            if (g->SubGrupos.GetItem(i)->Selecionado)
                marcados << g->SubGrupos.GetItem(i)->CodSubGrupo;
        if (!marcados.isEmpty())
            parte += u" AND PRODUTO.CODSUBGRUPO IN "_s +
                     ListaEmParametros(u"SELSUBGRUPO"_s + QString::number(n) + u"_"_s, marcados, filtro);
        partes << parte + u")"_s;
        ++n;
    }
    if (!partes.isEmpty())
        filtro.Texto = u"("_s + partes.join(u" OR "_s) + u")"_s;
    return filtro;
}

void TColGrupo::CarregarTodos(TSQLConnection* Conexao)
{
    itens_.clear();
    for (const auto& [codigo, descricao] : consultasSelGrupo::Grupos(Conexao)) {
        TGrupo* g = Adicionar(codigo, descricao);
        for (const auto& [sub, descricaoSub] : consultasSelGrupo::SubGrupos(Conexao, codigo))
            g->SubGrupos.Adicionar(sub, descricaoSub);
    }
}
