// The services section of a pre-printed invoice: the lines its service
// items take and the forms they need beside the goods.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/linha_tabulacao.h"
#include "printing/layouts/tabelas_tabulacao.h"

bool TLinhasFormularioFatura::FSecaoServicos()
{
    return FLinhaLayout(QStringLiteral("Serviços"));
}

int TLinhasFormularioFatura::FLinhasServicoPorFormulario()
{
    const TLeiauteTabulacao servicos = TLeiauteTabulacao::Ler(m_.Conexao(), TTabelaTabulacao::Servico);
    const TLinhaTabulacao* quantidade = servicos.Linha(QStringLiteral("QuantidadeItens"));
    // There is no default capacity: without this line in the services layout the invoice is
    // refused.
    if (!quantidade)
        throw Exception(QStringLiteral("Não localizou o campo \"QuantidadeItens\" do tabulador de Serviços de NF.\r"
                                       "Não será possível gerar esta Nota Fiscal."));
    return quantidade->GetTamanho();
}

int TLinhasFormularioFatura::FCalculaLinhasItemServico(const QString& CodProd, int IdItem)
{
    const TLeiauteTabulacao servicos = TLeiauteTabulacao::Ler(m_.Conexao(), TTabelaTabulacao::Servico);
    int linhas = 1;
    for (const TLinhaTabulacao& l : servicos.ItensServico()) {
        // Rows count from zero here, so a field on row 2 makes the item 3 lines tall, and 4 extra
        // description lines on that field make it 7. The deepest field decides; heights are not
        // added up.
        int n = l.GetLinha();
        // A negative size counts by its absolute value, and 0 falls back to a width of 40.
        if (l.GetTipo().trimmed() == QLatin1String("M")
            && l.GetNome().trimmed().toUpper() == QLatin1String("DESCRICAO AVULSA"))
            n += FLinhasExtrasDescricao(CodProd, IdItem, l.GetTamanho() != 0 ? qAbs(l.GetTamanho()) : 40);
        linhas = qMax(linhas, n + 1);
    }
    return linhas;
}

QList<bool> TLinhasFormularioFatura::FItensServico()
{
    // Holds one flag per item in the sale's order, since FLinhasServicos and
    // FCortaFormulariosServicos look the flags up by index. A product whose type is not found
    // counts as goods.
    QList<bool> servico;
    const TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens)
        return servico;
    TProdutoDaoImpl produtos(m_.Conexao());
    for (const auto& item : venda->vItens->Itens()) {
        const QString codProd = item->GetProduto() ? item->GetProduto()->GetCodprod() : QString();
        servico << (produtos.TipoProduto(codProd).value_or(QString()).trimmed() == QLatin1String("S"));
    }
    return servico;
}

QList<int> TLinhasFormularioFatura::FLinhasServicos(const QList<bool>& Servico)
{
    QList<int> linhas;
    const TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens)
        return linhas;
    int i = 0;
    for (const auto& item : venda->vItens->Itens()) {
        const QString codProd = item->GetProduto() ? item->GetProduto()->GetCodprod() : QString();
        // Goods keep a 0 in their place so that positions still match the items; the index moves
        // on for both kinds.
        linhas << (Servico.value(i++) ? FCalculaLinhasItemServico(codProd, item->GetIdItem()) : 0);
    }
    return linhas;
}

QList<TLinhasFormularioFatura::TFormulario>
TLinhasFormularioFatura::FCortaFormulariosServicos(const QList<int>& Linhas, const QList<bool>& Servico,
                                                   int Capacidade, int CapacidadeServicos,
                                                   const QList<QString>& Grades, const TLinhasGrades& LinhasGrades)
{
    // Index 0 is goods and 1 is services. Each has its own room on the same form, at least one
    // line.
    const int capacidade[2] = {qMax(Capacidade, 1), qMax(CapacidadeServicos, 1)};
    QList<TFormulario> formularios;
    // Only goods print their grades as one row.
    QList<QString> grades;
    for (int i = 0; i < Linhas.size(); ++i)
        grades << (Servico.value(i) ? QString() : Grades.value(i));
    TGradesNosFormularios linhasGrades(Linhas, grades, LinhasGrades);
    int usadas[2] = {0, 0};
    for (int i = 0; i < Linhas.size(); ++i) {
        const int tipo = Servico.value(i) ? 1 : 0;
        int l = linhasGrades.Linhas(i, qMax(Linhas[i], 0), static_cast<int>(formularios.size()));
        // A form is closed as soon as either section overflows: with rooms of 10 and 3, and 4
        // goods lines and 3 service lines used, one more service line opens a new form although
        // goods still have room. Apart from the first item, an item of no lines never opens a
        // form.
        if (formularios.isEmpty() || (l > 0 && usadas[tipo] + l > capacidade[tipo])) {
            formularios.append({i, 0});
            usadas[0] = usadas[1] = 0;
            // The count is asked for again because the form number passed in has changed with the
            // cut.
            l = linhasGrades.Linhas(i, qMax(Linhas[i], 0), static_cast<int>(formularios.size()));
        }
        // The item is placed only after the cut, under the number of the form it really landed on.
        linhasGrades.Coloca(i, static_cast<int>(formularios.size()));
        ++formularios.last().Quantos;
        usadas[tipo] += l;
    }
    // A sale without items still gets one empty form.
    if (formularios.isEmpty())
        formularios.append({0, 0});
    return formularios;
}
