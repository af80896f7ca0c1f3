/*
 * Turns query rows into characteristics and values, and reconciles an edited list of values with
 * the rows stored for a product. Both listings empty their target, run one query and send its rows
 * through PreencheLista, which decides which of them become entries. GravaDados matches each entry
 * to a stored row by its text with ExisteDado and ConsultaDado, asks GeraCodigoDado for a code
 * when it has none, writes it, and ends by removing the rows it did not keep. The connection
 * pointer is the only state held between calls.
 */
#include "registers/ecommerce/dados_ecom_caracte_grupo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "registers/ecommerce/caracte_grupo_ecom.h"
#include "registers/ecommerce/consultas_caracte_grupo_ecom.h"
#include "registers/ecommerce/ecom_caractgrupo_dao.h"
#include "registers/ecommerce/ecom_dadoscaractgrupo_dao.h"
#include "registers/ecommerce/ecom_valcarctgrupo_dao.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs Acao; any failure comes out as Texto with the failure's message in
// place of its last "%s".
template <typename F>
auto caracteGrupoEnvolve(const QString& Texto, F&& Acao) -> decltype(Acao())
{
    try {
        return Acao();
    } catch (const std::exception& e) {
        QString mensagem = Texto;
        // The search runs from the end because the text may already hold a product code, as in
        // ExcluiDadosDoProduto, and that part must stay as it is. Without a marker the text is
        // raised unchanged.
        const qsizetype marca = mensagem.lastIndexOf(u"%s"_s);
        if (marca >= 0)
            mensagem.replace(marca, 2, MensagemDe(e));
        throw Exception(mensagem);
    }
}

QString caracteGrupoTexto(const QVariantHash& Linha, const char* Coluna)
{
    return db::TextoDaLinha(Linha, QLatin1String(Coluna));
}

}  // namespace

// Flags are true only for exactly "S"; an empty or any other text reads as false.
void TDmEComCaracteGrupo::LeCaracteristica(const QVariantHash& Linha, TEComCaracteGrupo& Caracteristica)
{
    Caracteristica.CodGrupo = caracteGrupoTexto(Linha, "CODGRUPO");
    Caracteristica.CodCaracteGrupo = caracteGrupoTexto(Linha, "CODCARACTEGRUPO");
    Caracteristica.NomeCaracte = caracteGrupoTexto(Linha, "NOMECARACTE");
    Caracteristica.DescCaracte = caracteGrupoTexto(Linha, "DESCCARACTE");
    Caracteristica.Obrigatorio = caracteGrupoTexto(Linha, "OBRIGATORIO") == u"S"_s;
    Caracteristica.Ativo = caracteGrupoTexto(Linha, "ATIVO") == u"S"_s;
}

// The row carries its characteristic whole, so the characteristic is not
// read again.
void TDmEComCaracteGrupo::LeDadoCaracteristica(const QVariantHash& Linha, TEComDadoCaracteGrupo& Item)
{
    LeCaracteristica(Linha, Item.Caracteristica);
    Item.CodCaracteGrupo = caracteGrupoTexto(Linha, "CODCARACTEGRUPO");
    Item.CodDadoCaracteGrupo = caracteGrupoTexto(Linha, "CODDADOCARACTEGRUPO");
    Item.CodProd = caracteGrupoTexto(Linha, "CODPROD");
    Item.Descricao = caracteGrupoTexto(Linha, "DESCRICAO");
    // ATIVO belongs to the characteristic and DADOATIVO to the product's value, so the two marks
    // stay apart though they come in one row.
    Item.Ativo = caracteGrupoTexto(Linha, "DADOATIVO") == u"S"_s;
    Item.TemDados = caracteGrupoTexto(Linha, "TEMDADOS") == u"S"_s;
    // With no stored value the mark just read means nothing: a mandatory characteristic starts
    // active and an optional one inactive.
    if (!Item.TemDados)
        Item.Ativo = Item.Caracteristica.Obrigatorio;
}

// Only appends, so the callers empty Lista first.
void TDmEComCaracteGrupo::PreencheLista(const QList<QVariantHash>& Linhas, TListaEComDadoCaracteGrupo& Lista,
                                        bool IncluirSemDados)
{
    for (const QVariantHash& linha : Linhas) {
        auto item = std::make_unique<TEComDadoCaracteGrupo>();
        LeDadoCaracteristica(linha, *item);
        // A row with TEMDADOS and OBRIGATORIO both "N" is dropped unless IncluirSemDados holds.
        // The list takes ownership of a kept entry; a dropped one is freed at the end of the turn.
        if (item->TemDados || item->Caracteristica.Obrigatorio || IncluirSemDados)
            Lista.Adiciona(std::move(item));
    }
}

void TDmEComCaracteGrupo::CarregaCaracteristica(const QString& Cod, TEComCaracteGrupo& Caracteristica)
{
    caracteGrupoEnvolve(u"Erro ao realizar o carregamento da característica de grupo:\r%s"_s, [&] {
        const db::TLinhaLida l = TEcom_caractgrupoDao(conexao_).Carrega(Cod);
        // Tested before any field is assigned, so a code that is not found leaves Caracteristica
        // as it was.
        if (l.Vazia())
            throw Exception(u"A característica com o código \"%1\" não foi encontrada."_s.arg(Cod));
        Caracteristica.CodGrupo = l.Texto("CODGRUPO");
        Caracteristica.CodCaracteGrupo = l.Texto("CODCARACTEGRUPO");
        Caracteristica.NomeCaracte = l.Texto("NOMECARACTE");
        Caracteristica.DescCaracte = l.Texto("DESCCARACTE");
        Caracteristica.Obrigatorio = l.Texto("OBRIGATORIO") == u"S"_s;
        Caracteristica.Ativo = l.Texto("ATIVO") == u"S"_s;
    });
}

void TDmEComCaracteGrupo::ListaDadosDoProduto(const QString& CodProd, TListaEComDadoCaracteGrupo& Lista,
                                              bool IncluirSemDados)
{
    caracteGrupoEnvolve(u"Erro ao realizar a listagem de dados de características filtrada por produto:\r%s"_s, [&] {
        // Emptied before the query runs, so a failed query leaves an empty list and not the
        // previous product's entries.
        Lista.Limpa();
        PreencheLista(TConsultasCaracteGrupoEcom(conexao_).DadosDoProduto(CodProd), Lista, IncluirSemDados);
    });
}

void TDmEComCaracteGrupo::ListaDadosDoGrupo(const QString& CodGrupo, const QString& CodProd, bool IncluirSemDados,
                                            TListaEComDadoCaracteGrupo& Lista)
{
    caracteGrupoEnvolve(
        u"Erro ao realizar a listagem de dados de características filtrada por grupo e produto:\r%s"_s, [&] {
            Lista.Limpa();
            PreencheLista(TConsultasCaracteGrupoEcom(conexao_).DadosDoGrupo(CodGrupo, CodProd), Lista,
                          IncluirSemDados);
        });
}

bool TDmEComCaracteGrupo::ExisteDado(const QString& CodCaracteGrupo, const QString& CodProd, const QString& Descricao)
{
    return caracteGrupoEnvolve(
        u"Erro ao realizar a verificação de existência do dado da característica de grupo:\r%s"_s, [&] {
            return !TConsultasCaracteGrupoEcom(conexao_).DadoDoProduto(CodCaracteGrupo, CodProd, Descricao).isEmpty();
        });
}

void TDmEComCaracteGrupo::ConsultaDado(const QString& CodCaracteGrupo, const QString& CodProd,
                                       TEComDadoCaracteGrupo& Item, const QString& Descricao)
{
    caracteGrupoEnvolve(u"Erro ao realizar a consulta do dado da característica de grupo:\r%s"_s, [&] {
        // Item is first made a new, inactive value, which is what remains when no row is found;
        // its Caracteristica is then left alone. GravaDados passes the item's own fields as the
        // keys, so CodCaracteGrupo and Descricao may be assigned to themselves here and must not
        // be cleared before the query.
        Item.CodCaracteGrupo = CodCaracteGrupo;
        Item.CodProd = CodProd;
        Item.Descricao = Descricao;
        Item.CodDadoCaracteGrupo.clear();
        Item.Ativo = false;
        Item.TemDados = false;
        const QVariantHash linha =
            TConsultasCaracteGrupoEcom(conexao_).DadoDoProduto(CodCaracteGrupo, CodProd, Descricao);
        if (!linha.isEmpty())
            LeDadoCaracteristica(linha, Item);
    });
}

bool TDmEComCaracteGrupo::ValorValido(const QString& CodCaracteGrupo, const QString& Descricao)
{
    // No message of its own: a failure leaves here unchanged, as it does in ListaValores.
    return TEcom_valcarctgrupoDao(conexao_).ValorValido(CodCaracteGrupo, Descricao);
}

void TDmEComCaracteGrupo::ListaValores(const QString& CodCaracteGrupo, QStringList& Items)
{
    Items.clear();
    Items = TEcom_valcarctgrupoDao(conexao_).Valores(CodCaracteGrupo);
}

QString TDmEComCaracteGrupo::GeraCodigoDado(const QString& CodCaracteGrupo, const QString& CodProd)
{
    return caracteGrupoEnvolve(u"Erro ao gerar o código: %s"_s, [&] {
        // An empty result means no code yet and gives 1; "00000041" gives 42, returned as
        // "00000042". Nothing is reserved, so GravaDados inserts each entry before asking for the
        // next code.
        const QString maior = TEcom_dadoscaractgrupoDao(conexao_).MaiorCodigo(CodCaracteGrupo, CodProd);
        qlonglong proximo = 1;
        if (!maior.isEmpty()) {
            bool ok = false;
            proximo = maior.toLongLong(&ok) + 1;
            // A failed conversion yields 0, which would pass for a first code of 1, so ok is
            // tested before the number is used.
            if (!ok)
                throw Exception(u"\"%1\" não é um número inteiro válido."_s.arg(maior));
        }
        return FStrZero(QString::number(proximo), 8);
    });
}

QString TDmEComCaracteGrupo::SQLCaracteristicasDoGrupo() const
{
    return TEcom_caractgrupoDao::TextoPesquisaDoGrupo();
}

void TDmEComCaracteGrupo::ExcluiDadosDoProduto(const QString& CodProd)
{
    caracteGrupoEnvolve(u"Erro ao excluir os Dados de Características do Produto %1:\r%s"_s.arg(CodProd),
                        [&] { TEcom_dadoscaractgrupoDao(conexao_).ExcluiDoProduto(CodProd); });
}

// Not wrapped in a message: failures of the writes come out as they are, those of the helper calls
// with the helper's text. Entries are changed in place, receiving the product and their codes.
void TDmEComCaracteGrupo::GravaDados(const QString& CodProd, TListaEComDadoCaracteGrupo& Lista)
{
    TEcom_dadoscaractgrupoDao dao(conexao_);
    QStringList mantidas;
    for (int i = 0; i < Lista.Quantidade(); ++i) {
        TEComDadoCaracteGrupo& item = Lista.Item(i);
        // A value already stored takes that row's code; the active mark the
        // user left on the entry is the one written.
        if (ExisteDado(item.CodCaracteGrupo, CodProd, item.Descricao)) {
            const bool ativo = item.Ativo;
            ConsultaDado(item.CodCaracteGrupo, CodProd, item, item.Descricao);
            item.Ativo = ativo;
        }
        const bool preenchido = !item.Descricao.trimmed().isEmpty();
        // A blank text is still written when the entry is active or its characteristic mandatory.
        const bool temConteudo = preenchido || item.Ativo || item.Caracteristica.Obrigatorio;
        if (temConteudo) {
            item.CodProd = CodProd;
            if (item.CodDadoCaracteGrupo.trimmed().isEmpty())
                item.CodDadoCaracteGrupo = GeraCodigoDado(item.CodCaracteGrupo, CodProd);
            if (item.TemDados)
                dao.Atualiza(item);
            else
                dao.Insere(item);
        } else if (item.TemDados) {
            item.CodProd = CodProd;
            dao.Exclui(item);
        }
        // The key is both codes joined, "05" and "00000002" giving "0500000002". It is taken after
        // the branch above because a new entry has no code before it.
        mantidas.append(item.CodCaracteGrupo + item.CodDadoCaracteGrupo);
    }
    // Has to follow the loop: the codes of the entries just inserted are known only then, and
    // their rows would otherwise count as the others.
    dao.ExcluiOutros(CodProd, mantidas);
}
