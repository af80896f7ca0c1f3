/*
 * Chooses the layout variant for a DANFE and the number of item rows on its pages, then supports
 * the steps around that choice. FContagem reduces the document to the few values that matter, and
 * FEscolheProjeto combines them with the branch's switches. The resulting name can then pass
 * through FAcrescentaRef and PVerificaProjeto, in that order if the suffix is to be checked too.
 * FLinhasVazias uses the row counts to fill up the last page.
 */
#include "nfe/danfe/projeto_danfe.h"

#include "core/funcoes/excecao.h"
#include "nfe/binding/classes_nfe.h"

#include <QStringList>

TContagemDanfe TProjetoDanfe::FContagem(const nfe::TXMLTNFe& NFe)
{
    auto inf = NFe.Get_infNFe();
    TContagemDanfe c;
    c.TpAmb = inf->Get_ide()->Get_tpAmb();
    c.TpEmis = inf->Get_ide()->Get_tpEmis();
    c.DetPag = inf->Get_pag()->Get_detPag()->Count();
    c.Dup = inf->Get_cobr()->Get_dup()->Count();
    return c;
}

int TProjetoDanfe::FEntradasPagamento(int DetPag, int Dup)
{
    int e = DetPag;
    // Among several payments, one is taken as the term payment that the instalments detail: 2
    // payments and 3 instalments give 1 + 3 = 4. A single payment is not reduced, so 1 and 3 also
    // give 4.
    if (e > 1 && Dup > 0)
        --e;
    return e + Dup;
}

TEscolhaProjetoDanfe TProjetoDanfe::FEscolheProjeto(const TOpcoesDanfe& Opcoes, const TContagemDanfe& Contagem)
{
    TEscolhaProjetoDanfe e;
    const bool contingencia = Contagem.TpEmis == QLatin1String("2") || Contagem.TpEmis == QLatin1String("4");
    const bool teste = Contagem.TpAmb == QLatin1String("2");
    int ajuste = 0;
    if (!Opcoes.DanfePaisagem) {
        e.Projeto = Opcoes.ImpDescontoItem ? QStringLiteral("DanfeDescontoReduzido") : QStringLiteral("DanfeReduzido");
        e.LinhasPrimeiraPagina = 22;
        e.LinhasDemaisPaginas = 24;
        // In portrait the two cuts add up: a test document in contingency loses four rows, leaving
        // 18 and 20 in the base variant.
        if (teste)
            ajuste -= 2;
        if (contingencia)
            ajuste -= 2;
        const int x = FEntradasPagamento(Contagem.DetPag, Contagem.Dup);
        // A larger payment block changes the first page only; later pages keep 24 rows. Thirteen
        // entries or more fall outside both ranges and stay with the base variant.
        if (x > 4 && x < 9) {
            e.Projeto += u'2';
            e.LinhasPrimeiraPagina = Opcoes.ImpDescontoItem ? 21 : (Opcoes.ImpReferencia ? 22 : 23);
        } else if (x > 8 && x < 13) {
            e.Projeto += u'3';
            e.LinhasPrimeiraPagina = Opcoes.ImpDescontoItem ? 20 : (Opcoes.ImpReferencia ? 21 : 20);
        }
    } else {
        e.LinhasPrimeiraPagina = 12;
        e.LinhasDemaisPaginas = 23;
        if (!Opcoes.ImpDescontoItem)
            e.Projeto = QStringLiteral("DanfePaisagem");
        else
            e.Projeto = Opcoes.ImprimeTotalItemPaisagemDesc ? QStringLiteral("DanfePaisagemTotalDesc")
                                                            : QStringLiteral("DanfePaisagemDesconto");
        // In landscape the cut is two rows even when both conditions hold, giving 10 and 21.
        if (teste || contingencia)
            ajuste = -2;
    }
    e.LinhasPrimeiraPagina += ajuste;
    e.LinhasDemaisPaginas += ajuste;
    return e;
}

QString TProjetoDanfe::FAcrescentaRef(const QString& Projeto, bool ImpReferencia, int ConcatenarProdutoGrade, bool Ref)
{
    if ((ImpReferencia && ConcatenarProdutoGrade == 0) || Ref)
        return Projeto + QStringLiteral("Ref");
    return Projeto;
}

void TProjetoDanfe::PVerificaProjeto(const QString& Projeto)
{
    // Built once, on the first call. Names must match exactly, including case, so a new layout has
    // to be entered here before it can be used.
    static const QStringList projetos = [] {
        QStringList lista;
        for (const char* base : {"DanfeReduzido", "DanfeReduzido2", "DanfeReduzido3", "DanfeDescontoReduzido",
                                 "DanfeDescontoReduzido2", "DanfeDescontoReduzido3", "DanfePaisagem",
                                 "DanfePaisagemDesconto"}) {
            lista << QLatin1String(base) << QLatin1String(base) + QStringLiteral("Ref");
        }
        lista << QStringLiteral("DanfePaisagemTotalDesc");
        // The preview of an invoice not yet transmitted.
        lista << QStringLiteral("DanfeSemVlrFiscalReduzido") << QStringLiteral("DanfeSemVlrFiscalReduzidoRef");
        return lista;
    }();
    if (!projetos.contains(Projeto))
        throw Exception(QStringLiteral("Projeto de DANFE não encontrado: ") + Projeto);
}

bool TProjetoDanfe::FPaisagem(const QString& Projeto) { return Projeto.startsWith(QLatin1String("DanfePaisagem")); }

// "Desc" covers both spellings in use, "Desconto" and "TotalDesc".
bool TProjetoDanfe::FComDesconto(const QString& Projeto) { return Projeto.contains(QLatin1String("Desc")); }

int TProjetoDanfe::FLinhasVazias(int R, int PrimeiraPagina, int DemaisPaginas)
{
    if (R < PrimeiraPagina)
        return PrimeiraPagina - R;
    // The test on DemaisPaginas also protects the division below from zero.
    if (R == PrimeiraPagina || DemaisPaginas <= 0)
        return 0;
    const int resto = R - PrimeiraPagina;
    // Rounds the overflow up to whole pages: 30 rows with 22 and 24 per page leave 8, rounded up
    // to 24, so 16 empty rows are needed.
    const int m = ((resto + DemaisPaginas - 1) / DemaisPaginas) * DemaisPaginas;
    return m - resto;
}
