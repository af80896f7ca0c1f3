/*
 * Loads a print layout table once and answers from memory afterwards. deDao keeps all rows in
 * their stored order, copies the leading printed ones to impressas_ and marks the first run of
 * product rows there by two indexes; the other methods just search or filter these lists. The
 * order of the rows therefore decides what is printed and where the items begin.
 */
#include "printing/layouts/leiaute_tabulacao.h"

#include "printing/layouts/tabulacao_dao.h"

TLeiauteTabulacao TLeiauteTabulacao::Ler(TCustomConnection* Conexao, TTabelaTabulacao Tabela,
                                         const QString& CodEmpresa, const QString& Serie)
{
    TTabulacaoDao dao(Conexao, Tabela, CodEmpresa, Serie);
    return deDao(dao);
}

TLeiauteTabulacao TLeiauteTabulacao::LerNotaFiscal(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                   const QString& PrimeiraSerie)
{
    TTabulacaoDao daFilial(Conexao, TTabelaTabulacao::NotaFiscalEmpresa, CodEmpresa);
    daFilial.TodasAsSeries();
    // The branch's own layout is used only if at least one of its rows is printed; with all of
    // them switched off the general table is read, chosen by the series.
    if (daFilial.Existe()) {
        TLeiauteTabulacao l = deDao(daFilial);
        for (const TLinhaTabulacao& linha : l.Todas())
            if (linha.Impresso())
                return l;
    }
    return Ler(Conexao, PrimeiraSerie.trimmed() == QLatin1String("D") ? TTabelaTabulacao::NotaFiscalD
                                                                       : TTabelaTabulacao::NotaFiscal);
}

TLeiauteTabulacao TLeiauteTabulacao::deDao(TTabulacaoDao& dao)
{
    TLeiauteTabulacao l;
    l.existe_ = dao.Existe();
    if (!l.existe_)
        return l;
    l.todas_ = dao.Linhas();
    for (const TLinhaTabulacao& linha : l.todas_) {
        // The first unprinted or fixed row ends the printed part for good; rows after it are
        // reachable only through todas_.
        if (!linha.Impresso() || linha.EhFixo())
            break;
        l.impressas_.append(linha);
    }
    // Product rows at 4, 5, 6 and 9 give 4 to 6: the run closes at the first other row, and 9
    // stays an ordinary row.
    for (int i = 0; i < l.impressas_.size(); ++i) {
        if (l.inicioItens_ < 0) {
            if (l.impressas_[i].EhDadoProduto())
                l.inicioItens_ = l.fimItens_ = i;
        } else if (l.impressas_[i].EhDadoProduto()) {
            l.fimItens_ = i;
        } else {
            break;
        }
    }
    return l;
}

QList<TLinhaTabulacao> TLeiauteTabulacao::Itens() const
{
    if (inicioItens_ < 0)
        return {};
    return impressas_.mid(inicioItens_, fimItens_ - inicioItens_ + 1);
}

const TLinhaTabulacao* TLeiauteTabulacao::Linha(const QString& Nome) const
{
    // The pointer leads into todas_, so it is valid only as long as this layout is.
    for (const TLinhaTabulacao& l : todas_)
        if (l.GetNome() == Nome)
            return &l;
    return nullptr;
}

int TLeiauteTabulacao::ValorFixo(const QString& Nome) const
{
    const TLinhaTabulacao* l = Linha(Nome);
    return l ? l->GetTamanho() : 0;
}

int TLeiauteTabulacao::ColunaFixo(const QString& Nome) const
{
    const TLinhaTabulacao* l = Linha(Nome);
    return l ? l->GetColuna() : 0;
}

bool TLeiauteTabulacao::LigadoFixo(const QString& Nome) const
{
    const TLinhaTabulacao* l = Linha(Nome);
    return l && l->Impresso();
}

// Filters todas_, so rows after the end of the printed part count too.
QList<TLinhaTabulacao> TLeiauteTabulacao::ItensServico() const
{
    QList<TLinhaTabulacao> r;
    for (const TLinhaTabulacao& l : todas_)
        if (l.Impresso() && l.EhDadoProduto())
            r.append(l);
    return r;
}

QList<TLinhaTabulacao> TLeiauteTabulacao::TotaisServico() const
{
    QList<TLinhaTabulacao> r;
    for (const TLinhaTabulacao& l : todas_)
        if (l.Impresso() && !l.EhDadoProduto())
            r.append(l);
    return r;
}
