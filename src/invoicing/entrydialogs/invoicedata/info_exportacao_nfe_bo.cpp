/*
 * Holds an invoice's export rows in memory between loading and saving. PCarregaDados splits the
 * record into itens_, one per product, and linhas_, the editable rows; the two are linked by
 * CodProd alone. FValidaDados checks the rows against the operation's export kind, and FGravaDados
 * replaces the stored rows and then rebuilds the record. FGravaDados does not run the checks
 * itself, so the caller must do so first. Rows are addressed by position, so removing one shifts
 * the indexes after it.
 */
#include "invoicing/entrydialogs/invoicedata/info_exportacao_nfe_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "refdata/fiscal/pedidoicompl_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace infoExportacaoDetalhe {

// An exported quantity as typed ("4,5"); empty reads 0. Raises on a text
// that is no number.
double quantidade(const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return 0;
    const std::optional<double> v = formatoBR::lerNumero(Texto.trimmed());
    if (!v)
        throw std::runtime_error(("'" + Texto + "' is not a valid floating point value").toStdString());
    return *v;
}

// Always answers false, so a check can warn and refuse in a single return statement.
bool recusa(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    return false;
}

}  // namespace infoExportacaoDetalhe

using namespace infoExportacaoDetalhe;

// The export kind is read once here; an object serves one operation code for its whole life.
TInfoExportacaoNFeBO::TInfoExportacaoNFeBO(TSQLConnection* Conexao, const QString& CodOper)
    : conexao_(Conexao), codOper_(CodOper), tipo_(configuracoesFiscais::FOperacaoExportacao(Conexao, CodOper))
{
}

void TInfoExportacaoNFeBO::PCarregaDados(const TInfoExportacaoNFE& Info)
{
    itens_.clear();
    linhas_.clear();
    for (int i = 0; i < Info.Count(); ++i) {
        const TProdutoExporta* p = Info.Items(i);
        // Info has one entry per export row, so a product with two rows appears twice. Its first
        // entry supplies the item's description, quantity and CFOP.
        const bool conhecido = std::any_of(itens_.begin(), itens_.end(),
                                           [&](const TItemNota& it) { return it.CodProd == p->CodProd; });
        if (!conhecido)
            itens_ << TItemNota{p->CodProd, p->DescProd, p->QuantNota, p->CFOP};
        TDadosItem d;
        d.CodProd = p->CodProd;
        d.DescProd = p->DescProd;
        d.NrDrawback = p->NrDrawback;
        d.NrRegExport = p->NrRegExport;
        // A zero quantity is shown as empty text, not "0", so that a row with nothing else filled
        // in still counts as Vazia().
        d.QuantExport = p->QuantExport > 0 ? formatoBR::locale().toString(p->QuantExport) : QString();
        d.QuantNota = p->QuantNota;
        d.ChaveNfeOrigem = p->ChaveNfeOrigem;
        d.CFOP = p->CFOP;
        linhas_ << d;
    }
}

QList<int> TInfoExportacaoNFeBO::LinhasDoProduto(const QString& CodProd) const
{
    QList<int> indices;
    for (int i = 0; i < linhas_.size(); ++i)
        if (linhas_.at(i).CodProd == CodProd)
            indices << i;
    return indices;
}

// The new row goes to the end and its index is returned. Its typed fields start empty, so
// RemoveLinhasVazias drops it if nothing is entered.
int TInfoExportacaoNFeBO::NovaLinha(const TItemNota& Item)
{
    TDadosItem d;
    d.CodProd = Item.CodProd;
    d.DescProd = Item.DescProd;
    d.CFOP = Item.CFOP;
    d.QuantNota = Item.QuantNota;
    linhas_ << d;
    return static_cast<int>(linhas_.size()) - 1;
}

void TInfoExportacaoNFeBO::RemoveLinhasVazias()
{
    linhas_.removeIf([](const TDadosItem& d) { return !d.CodProd.isEmpty() && d.Vazia(); });
}

bool TInfoExportacaoNFeBO::FVerificaChaveRepetida(int Indice)
{
    if (Indice < 0 || Indice >= linhas_.size())
        return false;
    const TDadosItem postada = linhas_.at(Indice);
    if (postada.ChaveNfeOrigem.isEmpty())
        return false;
    const QList<int> doProduto = LinhasDoProduto(postada.CodProd);
    const auto iguais = std::count_if(doProduto.begin(), doProduto.end(), [&](int i) {
        return linhas_.at(i).ChaveNfeOrigem == postada.ChaveNfeOrigem;
    });
    // The count includes the posted row itself, so one match means no repetition.
    if (iguais < 2)
        return false;
    TMessageUtil::MostrarAlerta(u"Não é permitido repetir a Chave Acesso NF-e Origem para o mesmo produto."_s);
    // The posted row meets both conditions, so a row is always found, though not necessarily that
    // one. With the same key under registrations 1 and 2, posting the second removes the second;
    // if both have registration 1, the earlier row goes. The method returns right after the
    // removal because the remaining indexes in doProduto are then out of date.
    for (int i : doProduto)
        if (linhas_.at(i).ChaveNfeOrigem == postada.ChaveNfeOrigem
            && linhas_.at(i).NrRegExport == postada.NrRegExport) {
            linhas_.removeAt(i);
            return true;
        }
    return false;
}

bool TInfoExportacaoNFeBO::FTeclaPermitida(TColuna Coluna, QChar Tecla) const
{
    // Tested before the kind's rules, so that correcting, confirming or leaving a blocked column
    // raises no warning.
    if (Tecla == QChar(8) || Tecla == QChar(13) || Tecla == QChar(27))
        return true;
    if (Coluna == TColuna::Drawback && tipo_ == 3)
        return recusa(u"Para exportação indireta não é permitido informar Drawback."_s);
    if (Coluna != TColuna::Drawback && tipo_ == 2)
        return recusa(u"Para exportação direta com drawback não é permitido informar os seguintes campos: \rNr. Reg. "
                      "Exportação, Quant. Exportada e Chave Acesso NF-e Origem."_s);
    // The comma is the decimal separator and passes only in the quantity. Other characters are
    // dropped without a warning, unlike the refusals above.
    return Tecla.isDigit() || (Coluna == TColuna::QuantExport && Tecla == u',');
}

bool TInfoExportacaoNFeBO::FTodosItensInformados()
{
    // A blank row counts as informed here, so RemoveLinhasVazias has to run first for an item left
    // blank to be noticed.
    for (const TItemNota& item : itens_)
        if (LinhasDoProduto(item.CodProd).isEmpty())
            return recusa(u"É necessário informar os dados de exportação para o produto código: "_s + item.CodProd
                          + u"."_s);
    return true;
}

bool TInfoExportacaoNFeBO::FChaveNFeExiste(const QString& Chave)
{
    if (configuracoesFiscais::FEhOperacaoExportacao(conexao_, codOper_))
        return TComplnfeDao(conexao_).ExisteChaveAcesso(Chave);
    return TNfentrcDao(conexao_).ExisteChaveNfe(Chave);
}

bool TInfoExportacaoNFeBO::FValidaDados()
{
    if (!FTodosItensInformados())
        return false;
    // Stops at the first refusal, so the user sees one warning at a time. Rows without a product
    // are skipped.
    for (const TDadosItem& d : linhas_) {
        if (d.CodProd.isEmpty())
            continue;
        if (tipo_ == 2 && d.NrDrawback.isEmpty())
            return recusa(u"Para operações de exportação direta com Drawback, o número do ato concessório é "
                          "obrigátorio.\rFavor preencher a coluna Drawback."_s);
        if (tipo_ == 3 && d.ChaveNfeOrigem.isEmpty())
            return recusa(u"A chave de acesso da NF-e de origem é obrigatória."_s);
        // For kinds other than 3 the key may be left empty. The length is tested first, so the
        // database is queried only for a key of 44 characters.
        if (!d.ChaveNfeOrigem.isEmpty()) {
            if (d.ChaveNfeOrigem.size() != 44)
                return recusa(u"A chave de acesso NF-e de origem deve conter 44 dígitos."_s);
            if (!FChaveNFeExiste(d.ChaveNfeOrigem))
                return recusa(u"A Chave de Acesso referente ao documento fiscal de origem não foi encontrada."_s);
        }
        // FTeclaPermitida applies these bans to keys as they are typed; this repeats them for
        // values already in the rows, such as those PCarregaDados loaded.
        if (tipo_ == 3 && !d.NrDrawback.isEmpty())
            return recusa(u"Para exportação indireta não é permitido informar Drawback."_s);
        if (tipo_ == 2 && (!d.NrRegExport.isEmpty() || !d.ChaveNfeOrigem.isEmpty()))
            return recusa(u"Para exportação direta com drawback não é permitido informar Número Registro "
                          "Exportação e/ou Chave Acesso NF-e Origem."_s);
    }
    // Indirect export must account for the whole invoiced quantity. For an item of 10, rows of
    // "4,5" and "5,5" pass, while "4,5" and "5" add up to 9.5 and are refused. A quantity that is
    // no number raises out of this method instead of answering false.
    if (tipo_ == 3)
        for (const TItemNota& item : itens_) {
            double soma = 0;
            for (int i : LinhasDoProduto(item.CodProd))
                soma += quantidade(linhas_.at(i).QuantExport);
            // The tolerance absorbs binary rounding: 0.1 + 0.2 is not exactly 0.3 in a double.
            if (std::fabs(soma - item.QuantNota) > 1e-9)
                return recusa(u"A quantidade total inserida para o item "_s + item.CodProd
                              + u", deve ser igual a quantidade informada na nota."_s);
        }
    return true;
}

bool TInfoExportacaoNFeBO::FGravaDados(TInfoExportacaoNFE& Info)
{
    // The new entries are gathered here and reach Info only after the transaction, so a failed
    // save leaves Info as it was.
    std::vector<std::unique_ptr<TProdutoExporta>> produtos;
    try {
        conexao_->ExecutarEmTransacao([&] {
            TPedidoicomplDao complementos(conexao_);
            // Deleting first means rows removed in the dialog also disappear from the table, with
            // no need to match old rows to new ones.
            complementos.ExcluiDoPedido(Info.CodEmpresa, Info.TipoPedido, Info.CodPedido, Info.CodCliente);
            for (const TDadosItem& d : linhas_) {
                auto p = std::make_unique<TProdutoExporta>();
                p->CodProd = d.CodProd;
                p->DescProd = d.DescProd;
                p->NrDrawback = d.NrDrawback;
                p->NrRegExport = d.NrRegExport;
                // Converted inside the transaction: a text that is no number raises here, which
                // undoes the deletion too and ends in the error message below.
                p->QuantExport = quantidade(d.QuantExport);
                p->QuantNota = d.QuantNota;
                p->ChaveNfeOrigem = d.ChaveNfeOrigem;
                p->CFOP = d.CFOP;
                complementos.InsereExportacao(Info.CodEmpresa, Info.TipoPedido, Info.CodPedido, Info.CodCliente,
                                              p->CodProd, p->NrDrawback, p->NrRegExport, p->QuantExport,
                                              p->ChaveNfeOrigem);
                // Must follow the insert, which still reads through p; the move leaves p null.
                produtos.push_back(std::move(p));
            }
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Ocorreu o seguinte erro ao atualizar o registro na tabela PedidoICompl:\r"_s
                                  + QString::fromUtf8(e.what()));
        return false;
    }
    // Runs only once the save has succeeded. Each entry's ownership passes to Info.
    Info.Limpa();
    for (auto& p : produtos)
        Info.Add(std::move(p));
    return true;
}
