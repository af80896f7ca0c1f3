#pragma once

#include "nfe/danfe/documento_danfe.h"

#include <memory>

class TColNfsaidi;
class TSQLConnection;

// The DANFE of an authorised NF-e: the document read through the NF-e
// loader, the invoice's stored state, the branch's switches, and the pages
// drawn to a PDF file or to the workstation's printer.
class TDanfeBO {
public:
    // Everything the layout prints. Ref: the caller's "Ref" flag (adjustment
    // notes). Raises when a product does not belong to the invoice (only when
    // not Imprimir), when a number does not convert or when the chosen
    // variant has no layout.
    static TDocumentoDanfe FMontaDocumento(const nfe::TXMLTNFe& NFe, const TOpcoesDanfe& Opcoes, const TNotaDanfe& Nota,
                                           const TNotaItensDanfe& Itens, bool Imprimir, bool Ref);

    // The invoice's state as the DANFE reads it, on the connection given:
    // NFSAIDC with its payment term, COMPLNFE, and the item rows with their
    // products' codes and references.
    static void PLeNota(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                        TNotaDanfe& Nota, TNotaItensDanfe& Itens);

    // The DANFE of the XML file written as a PDF file. Raises "Ocorreu um
    // erro durante a emissão do DANFE:\r" followed by the failing step's text.
    static void PGerarPdf(TSQLConnection* Conexao, const QString& ArquivoXml, const QString& CodEmpresa,
                          const QString& NumNF, const QString& Serie, bool Ref, const QString& ArquivoPdf);
    // The pages of the XML file's DANFE, as PGerarPdf draws them.
    static QList<TPaginaDanfe> FPaginas(TSQLConnection* Conexao, const QString& ArquivoXml, const QString& CodEmpresa,
                                        const QString& NumNF, const QString& Serie, bool Imprimir, bool Ref);
    // Prints Copias copies on the workstation's default printer (through the
    // print destinations, as a PDF); same errors.
    static void PImprimir(TSQLConnection* Conexao, const QString& ArquivoXml, const QString& CodEmpresa,
                          const QString& NumNF, const QString& Serie, bool Ref, int Copias);

    // Pages sent Copias times to the workstation's default printer, through
    // the print destinations, as a PDF file; raises the reason when they
    // cannot be written or delivered.
    static void PImprimirPaginas(const QList<TPaginaDanfe>& Paginas, const QString& Titulo, int Copias);

    // The invoice's item rows (NFSAIDI of the branch, number and series),
    // each with its product; nullptr when there is none.
    static std::shared_ptr<TColNfsaidi> FItensNota(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                   const QString& NumNF, const QString& Serie);

    // The description of the payment term; empty for a blank code or a term
    // that does not exist.
    static QString FDescricaoCondPagamento(TSQLConnection* Conexao, const QString& CodPrazo);
};
