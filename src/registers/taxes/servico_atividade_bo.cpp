/*
 * Keeps in memory the services of a product and their links to municipal activity codes, and
 * writes those links to the database. Loading fills both lists, the screen's entry is applied to
 * the marked services, and saving replaces the stored rows of each marked service with the links
 * held in memory. The two lists are joined only by product code. Modo and CopiandoProduto
 * therefore have to be set before loading, and a new product's code assigned before saving.
 */
#include "registers/taxes/servico_atividade_bo.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "model/pedidos/itens/servicos/servico_codatividade.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "registers/taxes/consultas_servico_atividade.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Mentions of more characters than this are summed up in the question.
constexpr int kMaxCodigosCitados = 70;

}  // namespace

void TServicoAtividadeBO::Limpar()
{
    cdsServicos.clear();
    cdsServAtividade.clear();
}

bool TServicoAtividadeBO::CarregarServicos(const QString& CodProd, const QString& Descricao, const QString& TipoProd,
                                           const Progresso& Avancar)
{
    // A product being included has no code to query by, so one placeholder row stands for it,
    // carrying the same "*" that MarcarTodos writes. Only the service list is emptied here; links
    // already in memory stay.
    if (Modo == u"I"_s && CodProd.isEmpty()) {
        cdsServicos.clear();
        cdsServicos.append({u"*"_s, QString::fromLatin1(kCodigoProvisorio), Descricao, {}, {}, {}, {}});
        return true;
    }
    if (CodProd.isEmpty())
        return true;
    const auto paranf = TParametrosBO::getInstancia(conexao_)->RetornaParanf();
    const bool baseIssqn = paranf && paranf->GetPermiteprodbaseissqn() == u"S"_s;
    const bool tipoDaTela = TipoProd == u"S"_s && Modo == u"A"_s;
    // The last argument narrows the query to services. It is false, letting other products
    // through, when the parameter is "S" or when the caller's type is "S" in mode "A"; missing
    // parameters count as not "S".
    const QList<TServicoMarcavel> lidos =
        TConsultasServicoAtividade(conexao_).Servicos(CodProd, !baseIssqn && !tipoDaTela);
    bool completo = true;
    for (int i = 0; i < lidos.size(); ++i) {
        // Runs before row i is handled, so the third of ten rows reports (2, 10). Stopping keeps
        // what was loaded so far, which is still sorted below.
        if (Avancar && !Avancar(i, static_cast<int>(lidos.size()))) {
            completo = false;
            break;
        }
        const TServicoMarcavel& servico = lidos.at(i);
        const bool presente = std::any_of(cdsServicos.cbegin(), cdsServicos.cend(), [&](const TServicoMarcavel& s) {
            return s.CodServico == servico.CodServico;
        });
        if (!presente)
            cdsServicos.append(servico);
        CarregarAtividades(servico.CodServico);
    }
    // Codes compare as text, so "10" sorts before "9". The order also decides which row
    // AtribuirCodigo treats as the first.
    std::stable_sort(cdsServicos.begin(), cdsServicos.end(),
                     [](const TServicoMarcavel& a, const TServicoMarcavel& b) { return a.CodServico < b.CodServico; });
    return completo;
}

void TServicoAtividadeBO::CarregarAtividades(const QString& CodProd)
{
    // While copying, the links are held under "000000" although the service row keeps the source
    // product's code; the two meet again when AtribuirCodigo gives both the new code.
    const QString chave = CopiandoProduto ? QString::fromLatin1(kCodigoProvisorio) : CodProd;
    for (TServAtividade atividade : TConsultasServicoAtividade(conexao_).Atividades(CodProd)) {
        const bool presente =
            std::any_of(cdsServAtividade.cbegin(), cdsServAtividade.cend(), [&](const TServAtividade& a) {
                return a.CodProd == chave && a.CodCidade == atividade.CodCidade;
            });
        if (presente)
            continue;
        atividade.CodProd = chave;
        cdsServAtividade.append(atividade);
    }
}

QList<int> TServicoAtividadeBO::AtividadesDoServico(const QString& CodServico) const
{
    QList<int> posicoes;
    for (int i = 0; i < cdsServAtividade.size(); ++i)
        if (cdsServAtividade.at(i).CodProd == CodServico)
            posicoes.append(i);
    return posicoes;
}

bool TServicoAtividadeBO::AlgumMarcado() const
{
    return std::any_of(cdsServicos.cbegin(), cdsServicos.cend(), [](const TServicoMarcavel& s) { return s.marcado(); });
}

void TServicoAtividadeBO::MarcarTodos(bool Marcar)
{
    for (TServicoMarcavel& s : cdsServicos)
        s.Marcado = Marcar ? u"*"_s : QString();
}

bool TServicoAtividadeBO::AplicarAosMarcados(const TServAtividade& Entrada)
{
    if (!AlgumMarcado()) {
        TMessageUtil::MostrarAlerta(u"Selecione ao menos um serviço para criar um novo relacionamento."_s);
        return false;
    }
    // Position of the first link of this service to the entry's municipality, or -1. It searches
    // the current list on each call, because the removals below shift the positions.
    const auto linkDe = [&](const QString& CodServico) {
        for (int i = 0; i < cdsServAtividade.size(); ++i)
            if (cdsServAtividade.at(i).CodProd == CodServico && cdsServAtividade.at(i).CodCidade == Entrada.CodCidade)
                return i;
        return -1;
    };
    QStringList comRelacao;
    for (const TServicoMarcavel& s : cdsServicos)
        if (s.marcado() && linkDe(s.CodServico) >= 0)
            comRelacao.append(s.CodServico);
    if (!comRelacao.isEmpty()) {
        // The length counts the commas too: ten six-character codes give 69 characters and are
        // listed, eleven give 76 and get the general wording.
        const QString codigos = comRelacao.join(u',');
        const QString pergunta =
            (codigos.size() >= kMaxCodigosCitados
                 ? u"Exitem vários itens que possuem relação com o município informado."_s
                 : u"Os seguintes serviços já possuem relação com o munícipio informado.\r"_s + codigos)
            + u"\rDeseja sobrescrever os relacionamentos existentes?"_s;
        if (TMessageUtil::Perguntar(pergunta))
            for (const QString& codigo : comRelacao)
                cdsServAtividade.removeAt(linkDe(codigo));
    }
    // After a No, services that already had a link are skipped here and keep it, while the other
    // marked ones still receive the entry.
    for (const TServicoMarcavel& s : cdsServicos) {
        if (!s.marcado() || linkDe(s.CodServico) >= 0)
            continue;
        TServAtividade novo = Entrada;
        novo.CodProd = s.CodServico;
        cdsServAtividade.append(novo);
    }
    return true;
}

void TServicoAtividadeBO::escreve(TCustomConnection* Conexao)
{
    TServico_codatividadeDao dao(Conexao);
    for (const TServicoMarcavel& s : cdsServicos) {
        if (!s.marcado())
            continue;
        // The list in memory replaces whatever is stored: a marked service without links in memory
        // ends with no rows, so its links must be loaded before saving.
        dao.ExcluirDoProduto(s.CodServico);
        if (Modo == u"E"_s)
            continue;
        for (int i : AtividadesDoServico(s.CodServico)) {
            const TServAtividade& a = cdsServAtividade.at(i);
            TServico_codatividade linha;
            linha.SetCodprod(s.CodServico);
            linha.SetCodmunicipio(a.CodCidade);
            linha.SetCodigoatividade(a.CodAtividade);
            linha.SetCodigolistaservico(a.CodListaServico);
            dao.Incluir(linha);
        }
    }
}

bool TServicoAtividadeBO::Gravar()
{
    // Started here, or joined when the product's save runs one: then only
    // that save's commit commits, and a rollback here cancels its run.
    PIniciaTransacao(conexao_, 1);
    try {
        escreve(conexao_);
        PConfirmaTransacao(conexao_, 1);
    } catch (const std::exception& e) {
        const QString mensagem = MensagemDe(e);
        // The failure being raised says more than a failed rollback.
        try {
            PCancelaTransacao(conexao_, 1);
        } catch (...) {
        }
        throw Exception(mensagem);
    }
    return true;
}

void TServicoAtividadeBO::AtribuirCodigo(const QString& CodProd)
{
    if (cdsServicos.isEmpty())
        return;
    // Kept before the overwrite, because links of an existing product still carry this code.
    // Copying "000123" as "000500" renames the first row and moves the links from "000000" to
    // "000500".
    const QString anterior = cdsServicos.first().CodServico;
    cdsServicos.first().CodServico = CodProd;
    const QString provisorio = QString::fromLatin1(kCodigoProvisorio);
    for (TServAtividade& a : cdsServAtividade)
        if (a.CodProd == anterior || a.CodProd == provisorio)
            a.CodProd = CodProd;
}

bool TServicoAtividadeBO::PossuiAtividade() const
{
    return std::any_of(cdsServicos.cbegin(), cdsServicos.cend(), [this](const TServicoMarcavel& s) {
        return s.marcado() && !AtividadesDoServico(s.CodServico).isEmpty();
    });
}

void TServicoAtividadeBO::GravarNaTransacao(TCustomConnection* Conexao)
{
    escreve(Conexao);
}
