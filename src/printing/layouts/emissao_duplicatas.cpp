/*
 * Prints bills or a single notice through one TPrintFast, opening the print, sending the documents
 * and closing it. The queries made in the constructor are children of formulario_ and are found
 * again by object name, so those names link this class to the print routine. impressas_ is reset
 * at the start of each run.
 */
#include "printing/layouts/emissao_duplicatas.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "core/texto/extenso.h"
#include "printing/layouts/imprime_duplicata.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/tabelas_tabulacao.h"
#include "printing/print_fast.h"

TEmissaoDuplicatas::TEmissaoDuplicatas(TSQLConnection* Conexao)
    : conexao_(Conexao), pf_(std::make_unique<TPrintFast>()), extenso_(std::make_unique<TVlrExtenso>())
{
    // Filiais is never fetched through conjunto here; it can be reached only through formulario_,
    // which is handed to the print routine.
    for (const char* nome : {"DocuRec", "Cliente", "NfSaidC", "PedidoC", "Cidades", "Filiais"}) {
        auto* q = new TSQLQuery(conexao_, &formulario_);
        q->setObjectName(QString::fromLatin1(nome));
    }
}

TEmissaoDuplicatas::~TEmissaoDuplicatas() = default;

TSQLQuery& TEmissaoDuplicatas::conjunto(const char* Nome)
{
    // The result is dereferenced unchecked, so Nome must be one of the names created in the
    // constructor.
    return *formulario_.findChild<TSQLQuery*>(QString::fromLatin1(Nome));
}

void TEmissaoDuplicatas::inicia(const QString& Destino)
{
    GetLog()->Gravar(this, 0, QStringLiteral("Carregando configurações de impressão"));
    // Chosen before the print starts; any value other than "V" means no preview.
    pf_->Preview = Destino == QLatin1String("V");
    if (!pf_->IniciaImpressao())
        throw Exception(QStringLiteral("Não foi possível iniciar a impressão da duplicata."));
}

void TEmissaoDuplicatas::ImprimeDuplicatas(const QString& Destino, const QString& CodCliente,
                                           const QList<QPair<QString, QString>>& Receber)
{
    impressas_ = 0;
    const TLeiauteTabulacao leiaute = TLeiauteTabulacao::Ler(conexao_, TTabelaTabulacao::Duplicata);
    // Leaves before the print is opened, so an empty run produces no print job and a count of 0.
    if (Receber.isEmpty() || leiaute.Impressas().isEmpty())
        return;
    inicia(Destino);
    for (const auto& [tipo, codigo] : Receber) {
        GetLog()->Gravar(this, 0, QStringLiteral("Imprimindo duplicata"));
        PImprimeDuplicata(&formulario_, *extenso_, leiaute, conjunto("Cidades"), conjunto("DocuRec"),
                          conjunto("Cliente"), conjunto("NfSaidC"), conjunto("PedidoC"), *pf_, CodCliente, tipo,
                          codigo, 0, QString());
        // Counted after the bill returns: if the third one throws, the count stays at 2.
        ++impressas_;
    }
    pf_->FinalizaImpressao();
}

void TEmissaoDuplicatas::ImprimeAvisoFatura(const QString& Destino, const QString& NumDocOrig,
                                            const QString& CodCliente)
{
    impressas_ = 0;
    inicia(Destino);
    PImprimeAvisoFatura(*extenso_, NumDocOrig, CodCliente, *pf_);
    impressas_ = 1;
    pf_->FinalizaImpressao();
}
