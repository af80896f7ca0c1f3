/*
 * Writes what the store's view of a product holds to the database. Gravar opens the transaction
 * and hands over to gravar, which stores the parent row, asks the DAO for the child rows derived
 * from it, completes those rows in memory and finally replaces the stored ones. Completing the
 * rows also collects subgrid names for composite products, and these are written before the
 * replacement. The order matters because the derivation reads the parent row of the same
 * transaction.
 */
#include "registers/ecommerce/gravacao_dados_ecomerce.h"

#include "core/conexao/transacoes.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/produto/cadastro/ecom_produto_filho_dao.h"
#include "model/produto/cadastro/ecom_produto_pai_dao.h"
#include "model/produto/grades/subgrade_apelido.h"
#include "model/produto/grades/subgrade_apelido_dao.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// The grid code of a product without grids.
const QString kGravacaoEComGradePadrao = u"0000"_s;

// The store names the save gives the subgrids, in the order first given,
// each with the last name given for it.
class TApelidosGravacaoEComerce {
public:
    void Define(const QString& Codigo, const QString& Apelido)
    {
        if (!apelidos_.contains(Codigo))
            ordem_ << Codigo;
        apelidos_.insert(Codigo, Apelido);
    }
    const QStringList& Codigos() const { return ordem_; }
    QString Apelido(const QString& Codigo) const { return apelidos_.value(Codigo); }

private:
    QStringList ordem_;
    QHash<QString, QString> apelidos_;
};

// Each derived row completed from the view's lists.
void gravacaoEComCompletaLinhas(const TDadosGravacaoEComerce& Dados, TColEcom_produto_filho& Linhas,
                                TApelidosGravacaoEComerce& Apelidos)
{
    // The grids' places in the list (the first is 1) and the subgrids'
    // descriptions by code and division, read once for every row.
    QHash<QString, int> posicao;
    // Places are stored from 1 so that the 0 returned for an unknown code means "not in the list".
    // When a code appears twice, its first place counts.
    for (int i = 0; i < Dados.Grades.size(); ++i)
        if (!posicao.contains(Dados.Grades.at(i).Codigo))
            posicao.insert(Dados.Grades.at(i).Codigo, i + 1);
    // Only the first grid is looked at. If it is the default one, every row gets order 1 whatever
    // its own place.
    const bool comGradePadrao =
        !Dados.Grades.isEmpty() && Dados.Grades.first().Codigo == kGravacaoEComGradePadrao;
    QHash<QString, QString> subgrades;
    for (const TSubgradeVisaoEComerce& s : Dados.Subgrades) {
        // The division is part of the key because one code may occur in both, for example "01|1"
        // and "01|2".
        const QString chave = s.Codigo + u'|' + QString::number(s.TipoDivisao);
        if (!subgrades.contains(chave))
            subgrades.insert(chave, s.Descricao);
    }
    const int divisaoSku = Dados.Pai.GetTipo_div_gradecomposta_sku();
    const int divisaoCor = Dados.Pai.GetTipo_div_gradecomposta_cor();
    // A common grid has a single description, which goes to the size when this is true and to the
    // colour otherwise. The other field is cleared.
    const bool comoTamanho = Dados.Pai.GetEquivalencia_gradecomum() == 1;

    for (TRegistroEcom_produto_filho* r : Linhas.Itens()) {
        const QString grade = r->CodigoGrade();
        const int lugar = posicao.value(grade, 0);
        r->SetOrdem(comGradePadrao ? 1 : lugar);
        const QString descricao = lugar > 0 ? Dados.Grades.at(lugar - 1).Descricao : QString();
        switch (Dados.TipoGrade) {
        // Without grids the SKU code is cleared too, which the other kinds leave alone.
        case 0:
            r->SetCod_sku(QString());
            r->SetDescricao_sku(QString());
            r->SetDescricao_cor(QString());
            break;
        case 1:
            r->SetDescricao_sku(comoTamanho ? descricao : QString());
            r->SetDescricao_cor(comoTamanho ? QString() : descricao);
            break;
        case 3: {
            // The size is the half of the grid code of the size's division,
            // the colour the other half.
            const QString tamanho = divisaoSku == 1 ? grade.mid(0, 2) : grade.mid(2, 2);
            // With grid "0102" and size division 1, the size is "01" and the colour "02". With any
            // other size division they swap.
            const QString cor = divisaoSku == 1 ? grade.mid(2, 2) : grade.mid(0, 2);
            const QString chaveTamanho = tamanho + u'|' + QString::number(divisaoSku);
            const QString chaveCor = cor + u'|' + QString::number(divisaoCor);
            r->SetDescricao_sku(subgrades.value(chaveTamanho));
            r->SetDescricao_cor(subgrades.value(chaveCor));
            // Only subgrids present in the view give a name. An unknown one leaves the row's
            // description empty but does not write an empty name.
            if (subgrades.contains(chaveTamanho))
                Apelidos.Define(tamanho, r->GetDescricao_sku());
            if (subgrades.contains(chaveCor))
                Apelidos.Define(cor, r->GetDescricao_cor());
            break;
        }
        default:
            r->SetDescricao_sku(QString());
            r->SetDescricao_cor(QString());
            break;
        }
        // A row whose grid is not in the list is inactive when the marks count, and active when
        // they don't.
        const bool ativa = lugar > 0 && Dados.Grades.at(lugar - 1).Ativa;
        r->SetSkuativa(!Dados.MarcasValem || ativa ? 1 : 0);
    }
}

}  // namespace

void TGravacaoDadosEComerce::Gravar(const TDadosGravacaoEComerce& Dados)
{
    // The start stays outside the try, so a transaction that failed to open is not cancelled.
    PIniciaTransacao(conexao_, 1);
    try {
        gravar(Dados);
        PConfirmaTransacao(conexao_, 1);
    } catch (const std::exception& e) {
        const QString texto = MensagemDe(e);
        try {
            PCancelaTransacao(conexao_, 1);
        } catch (const std::exception&) {
            // The first failure is the one to tell.
        }
        // The caller gets a new exception carrying only the text, not the original type.
        throw Exception(texto);
    }
}

void TGravacaoDadosEComerce::gravar(const TDadosGravacaoEComerce& Dados)
{
    const QString codigo = Dados.Pai.GetCodprod_kxe();
    TEcom_produto_paiDao pais(conexao_);
    if (pais.Retornar(codigo))
        pais.Atualizar(Dados.Pai);
    else
        pais.Inserir(Dados.Pai);

    // The rows derive from the parent row just written.
    TEcom_produto_filhoDao filhos(conexao_);
    const std::unique_ptr<TColEcom_produto_filho> linhas = filhos.ListaSKU(codigo);
    TApelidosGravacaoEComerce apelidos;
    gravacaoEComCompletaLinhas(Dados, *linhas, apelidos);

    grades::TSubgrade_apelidoDao apelidosDao(conexao_);
    for (const QString& sub : apelidos.Codigos()) {
        grades::TSubgrade_apelido registro;
        registro.SetCodsubgrade(sub);
        registro.SetApelido(apelidos.Apelido(sub));
        try {
            apelidosDao.Gravar(registro);
        } catch (const std::exception& e) {
            // The subgrid's code and name go in front of the database message, since the loop
            // writes several and the bare error would not tell which one failed.
            db::RelancarComMensagem(u"Erro ao atualizar apelido da grade \"%1 - %2\"."_s.arg(sub, registro.GetApelido())
                                        + u"\r\n"_s + MensagemDe(e),
                                    e);
        }
    }
    filhos.SubstituirLista(codigo, *linhas);
}
