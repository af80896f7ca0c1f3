#pragma once

#include "nfe/danfe/opcoes_danfe.h"

#include <QString>
#include <memory>

namespace nfe {
class TXMLTNFe;
}

// Which variant of the DANFE layout prints a document and how many item
// rows its pages hold. The variants: portrait "DanfeReduzido" (payment block
// of up to 4 entries, or 13 and more), "DanfeReduzido2" (5 to 8),
// "DanfeReduzido3" (9 to 12), each also with the item discount column
// ("DanfeDescontoReduzido"...); landscape "DanfePaisagem",
// "DanfePaisagemDesconto" and "DanfePaisagemTotalDesc"; every one but the
// last with its "Ref" twin.
struct TEscolhaProjetoDanfe {
    QString Projeto;
    int LinhasPrimeiraPagina = 0;  // the report's QtdProd
    int LinhasDemaisPaginas = 0;
};

// What the choice reads from the document.
struct TContagemDanfe {
    QString TpAmb;
    QString TpEmis;
    int DetPag = 0;
    int Dup = 0;
};

class TProjetoDanfe {
public:
    static TContagemDanfe FContagem(const nfe::TXMLTNFe& NFe);
    // The payment entries the block prints: detPag entries, one fewer when
    // there are several and instalments exist, plus the instalments.
    static int FEntradasPagamento(int DetPag, int Dup);
    static TEscolhaProjetoDanfe FEscolheProjeto(const TOpcoesDanfe& Opcoes, const TContagemDanfe& Contagem);
    // "Ref" appended when the product reference is printed without
    // concatenated grid codes, or when the caller asks for it.
    static QString FAcrescentaRef(const QString& Projeto, bool ImpReferencia, int ConcatenarProdutoGrade, bool Ref);
    // Whether a layout of that name exists; raises "Projeto de DANFE não
    // encontrado: " and the name when it does not.
    static void PVerificaProjeto(const QString& Projeto);
    static bool FPaisagem(const QString& Projeto);
    static bool FComDesconto(const QString& Projeto);
    // The empty rows that make every page full, for R rows already built.
    static int FLinhasVazias(int R, int PrimeiraPagina, int DemaisPaginas);
};
